// The keys as wine's console turns a terminal's sequences into key records and the Windows
// reader turns those into PC codes: the Windows build's probe in its "keys" mode under wine, each
// key sent as the Linux tests send it (tests/support/key_table.cpp) and expected to give the
// codes it gives on Linux. Wine passes a sequence it does not know on as its characters, which
// the reader hands to the same decoder, so those keys too give Linux's codes.
//
// What wine does not pass (tried one by one in this probe, each then followed by Enter): Ctrl+C
// (wine's console takes the byte 3 for itself although processed input is off), Ctrl+@, Escape
// alone (wine waits for the rest of a sequence), and Home and End as VT220 and rxvt send them
// (CSI 1~, 4~, 7~, 8~). On Windows these keys come as key records, not bytes (Ctrl+C's is in
// virtual_keys_test.cpp).
#include <gtest/gtest.h>

#include <string>

#include "support/key_table.h"
#include "windows/wine_session.h"

namespace {

// NOLINTNEXTLINE(readability-identifier-naming): a test suite, named as its tests are
class WineKeys : public Wine {};

std::string Joined(const std::vector<int>& codes) {
  std::string text;
  for (int code : codes) {
    if (!text.empty()) text += ' ';
    text += std::to_string(code);
  }
  return text;
}

const TKeyCase& LinuxKey(const std::string& name) {
  for (const TKeyGroup& group : KeyTable()) {
    for (const TKeyCase& key : group.Keys) {
      if (name == key.Key) return key;
    }
  }
  static const TKeyCase None{"(none)", "", {}};
  ADD_FAILURE() << "no key " << name << " in the key table";
  return None;
}

TEST_F(WineKeys, KeysGiveTheCodesTheyGiveOnLinux) {
  std::vector<TKeyCase> keys;
  for (const char* name : {"letter",
                           "capital",
                           "Enter",
                           "Tab",
                           "Backspace as DEL",
                           "Up",
                           "Down",
                           "Left",
                           "Right",
                           "Home",
                           "End",
                           "Insert",
                           "Delete",
                           "PgUp",
                           "PgDn",
                           "Ctrl+Left",
                           "Ctrl+Right",
                           "Ctrl+Up",
                           "Ctrl+Home",
                           "Ctrl+PgUp",
                           "Alt+Up",
                           "Shift+Tab",
                           "F1",
                           "F4",
                           "F5",
                           "F10",
                           "F12",
                           "Shift+F1",
                           "Shift+F5",
                           "Shift+F10",
                           "Alt+F1",
                           "Alt+F10",
                           "Alt+Q",
                           "Alt+Shift+H",
                           "Alt+1",
                           "Alt+0",
                           "Alt+Enter",
                           "keypad Enter",
                           "keypad 1",
                           "keypad +",
                           "Ctrl+keypad +",
                           "Alt+keypad +",
                           "Ctrl+keypad *",
                           "Ctrl+keypad 4",
                           "Alt+keypad /",
                           "Alt+keypad Enter",
                           "Ctrl+A",
                           "a UTF-8 character"}) {
    keys.push_back(LinuxKey(name));
  }
  keys.push_back({"Alt+F7", "\x1b[18;3~", {0, 110}});  // the PC's code; Linux's decoder's too
  TPtySession probe(UnderWine("terminal_probe.exe", {"keys"}), {});
  ASSERT_TRUE(Settled(probe));
  for (const TKeyCase& key : keys) {
    probe.Send(key.Bytes);
    const bool idle = Settled(probe);
    EXPECT_TRUE(idle && probe.Row(2) == Joined(key.Codes))
        << key.Key << ": " << (idle ? probe.Row(2) : "(nothing)") << ", Linux "
        << Joined(key.Codes);
  }
  probe.Send("\x18");              // Ctrl+X ends the probe
  EXPECT_EQ(WaitEnded(probe), 1);  // its end by a key, as on Linux
}

}  // namespace
