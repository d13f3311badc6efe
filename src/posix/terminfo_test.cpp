#include "posix/terminfo.h"

#include <gtest/gtest.h>

#include <curses.h>
#include <fcntl.h>
#include <term.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "terminal/key_decoder.h"

namespace {

// The installed terminfo entry of a terminal type, current for one test; its keys read as the
// game reads them.
class TInstalledEntry {
 public:
  explicit TInstalledEntry(const char* name) : device_(open("/dev/null", O_WRONLY)) {
    int error = 0;
    loaded_ = setupterm(name, device_, &error) == OK;
  }
  ~TInstalledEntry() {
    if (loaded_) del_curterm(cur_term);
    close(device_);
  }
  TInstalledEntry(const TInstalledEntry&) = delete;
  TInstalledEntry& operator=(const TInstalledEntry&) = delete;

  bool Loaded() const { return loaded_; }

  // The codes that the bytes give, with the entry's key strings added as the game adds them.
  static std::vector<int> Decoded(const std::string& bytes) {
    TKeyDecoder decoder;
    for (const TKeyString& string : TerminfoKeyStrings()) {
      decoder.AddSequence(string);
    }
    decoder.Feed(bytes, 1000);
    decoder.Tick(1000 + TKeyDecoder::SequenceWindow);
    std::vector<int> codes;
    while (const auto code = decoder.Next()) codes.push_back(*code);
    return codes;
  }

 private:
  int device_;
  bool loaded_ = false;
};

// What a key sends in each family of terminals, read through that terminal's own entry: rxvt,
// the Linux console and PuTTY number Shift+F3..F10 as F13..F20, xterm and those after it send
// Shift+F1..F12 as kf13..kf24 with a modifier parameter; PuTTY's Ctrl+Left in application mode
// is what others send for Left in normal mode.
TEST(InstalledTerminfo, KeysAsTheTerminalsFamilySendsThem) {
  struct TCase {
    const char* Entry;
    const char* Key;
    std::string Bytes;
    std::vector<int> Codes;
  };
  const std::vector<TCase> cases = {
      {"rxvt-unicode-256color", "Shift+F5", "\x1b[28~", {0, 88}},
      {"rxvt-unicode-256color", "Shift+F3", "\x1b[25~", {0, 86}},
      {"rxvt-unicode-256color", "F11", "\x1b[23~", {0, 133}},
      {"rxvt", "Shift+F11", "\x1b[23$", {0, 135}},
      {"rxvt", "Ctrl+F1", "\x1b[11^", {0, 94}},
      {"rxvt", "Ctrl+F12", "\x1b[24^", {0, 138}},
      {"rxvt", "Ctrl+Shift+F5", "\x1b[28^", {0, 98}},
      {"Eterm", "Shift+F10", "\x1b[34~", {0, 93}},
      {"screen.rxvt", "Shift+F5", "\x1b[28~", {0, 88}},
      {"linux", "Shift+F3", "\x1b[25~", {0, 86}},
      {"linux", "Shift+F10", "\x1b[34~", {0, 93}},
      {"putty-256color", "Shift+F5", "\x1b[28~", {0, 88}},
      {"putty-sco", "Shift+F1", "\x1b[Y", {0, 84}},
      {"xterm-256color", "Shift+F5", "\x1b[15;2~", {0, 88}},
      {"xterm-256color", "Ctrl+F1", "\x1b[1;5P", {0, 94}},
      {"xterm-256color", "Alt+F12", "\x1b[24;3~", {0, 140}},
      {"st-256color", "Shift+F3", "\x1b[1;2R", {0, 86}},
      {"tmux-256color", "Shift+F5", "\x1b[15;2~", {0, 88}},
      {"screen.xterm-256color", "Ctrl+F5", "\x1b[15;5~", {0, 98}},
      {"screen", "F5", "\x1b[15~", {0, 63}},
      {"konsole", "Shift+F1", "\x1bO2P", {0, 84}},
      {"mrxvt", "Shift+F1", "\x1b[11;2~", {0, 84}},
      {"putty", "Left", "\x1bOD", {0, 75}},
      {"putty", "Ctrl+Left", "\x1b[D", {0, 115}},
      {"putty-256color", "Ctrl+Up", "\x1b[A", {0, 141}},
      {"xterm-256color", "Left", "\x1b[D", {0, 75}},
      {"putty", "keypad +", "\x1bOl", {'+'}},
      {"putty", "Alt+keypad +", "\x1b\x1bOl", {0, 78}},
      {"putty", "keypad -", "\x1bOS", {'-'}},
      {"putty", "Alt+keypad *", "\x1b\x1bOR", {0, 55}},
      {"putty", "F4", "\x1b[14~", {0, 62}},
      {"putty", "Shift+keypad +", "\x1bOm", {'+'}},
      {"linux", "keypad +", "\x1bOl", {'+'}},
      {"linux", "keypad /", "\x1bOQ", {'/'}},
      {"linux", "Left", "\x1b[D", {0, 75}},
      {"st-256color", "Delete, the keypad in normal mode", "\x1b[P", {0, 83}},
      {"st-256color", "Delete", "\x1b[3~", {0, 83}},
      {"st-256color", "Insert, the keypad in normal mode", "\x1b[4h", {0, 82}},
      {"xterm-256color", "keypad ,", "\x1bOl", {','}},
      {"xterm-256color", "keypad -", "\x1bOm", {'-'}},
      {"xterm-256color", "F4", "\x1bOS", {0, 62}},
      {"rxvt-unicode-256color", "Alt+F7", "\x1b\x1b[18~", {0, 110}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Entry) + " " + c.Key);
    const TInstalledEntry entry(c.Entry);
    ASSERT_TRUE(entry.Loaded());
    EXPECT_EQ(TInstalledEntry::Decoded(c.Bytes), c.Codes);
  }
}

}  // namespace
