// The console's Key records, as TVirtualKeys turns them into terminal bytes and the shared decoder
// into PC Codes: the same Codes as the same Keys give on Linux (the Key table of the decoder's
// and the end-to-end tests, looked up by name).
#include "windows/virtual_keys.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/key_table.h"
#include "terminal/key_decoder.h"
#include "windows/windows_api.h"

namespace {

namespace ks = key_state;

// One key and the console records that stand for it. The name is the only link to the shared
// table, so it must match an entry there exactly.
struct TRecordCase {
  const char* Key;  // its name in KeyTable()
  std::vector<TKeyPress> presses;
};

// The state is what TVirtualKeys reads modifiers from; it does not remember them from the
// modifier's own press. A chord's main key therefore has to carry the flags itself.
TKeyPress Press(std::uint16_t vk, char16_t c = 0, std::uint32_t state = 0) {
  return {.Down = true, .VirtualKey = vk, .Character = c, .State = state, .Repeat = 1};
}
TKeyPress Release(std::uint16_t vk, char16_t c = 0, std::uint32_t state = 0) {
  TKeyPress press = Press(vk, c, state);
  press.Down = false;
  return press;
}

const std::vector<TRecordCase>& Cases() {
  // Enhanced decides the path for VK_RETURN: with it, Alt+keypad Enter becomes ESC O 3 M; without
  // it, Alt+Enter is ESC and a carriage return. Ctrl+keypad + becomes ESC O 5 k, where 5 is 1 plus
  // Ctrl's 4.
  static const std::vector<TRecordCase> cases = {
      {"letter", {Press('H', u'h'), Release('H', u'h')}},
      {"capital", {Press(VK_SHIFT, 0, ks::Shift), Press('X', u'X', ks::Shift)}},
      {"Enter", {Press(VK_RETURN, u'\r')}},
      {"Tab", {Press(VK_TAB, u'\t')}},
      {"Backspace as BS", {Press(VK_BACK, u'\b')}},
      {"Ctrl+C", {Press(VK_CONTROL, 0, ks::LeftCtrl), Press('C', 3, ks::LeftCtrl)}},
      {"Up", {Press(VK_UP, 0, ks::Enhanced)}},
      {"Delete", {Press(VK_DELETE, 0, ks::Enhanced)}},
      {"Ctrl+Left", {Press(VK_LEFT, 0, ks::LeftCtrl | ks::Enhanced)}},
      {"Alt+Up", {Press(VK_UP, 0, ks::LeftAlt | ks::Enhanced)}},
      {"Shift+Tab", {Press(VK_TAB, u'\t', ks::Shift)}},
      {"F10", {Press(VK_F10)}},
      {"Shift+F5", {Press(VK_F5, 0, ks::Shift)}},
      {"Shift+F10", {Press(VK_F10, 0, ks::Shift)}},
      {"Ctrl+F10", {Press(VK_F10, 0, ks::RightCtrl)}},
      {"Alt+F1", {Press(VK_F1, 0, ks::LeftAlt)}},
      {"Alt+F10", {Press(VK_F10, 0, ks::LeftAlt)}},
      {"Alt+F12", {Press(VK_F12, 0, ks::LeftAlt)}},
      {"Alt+Q", {Press('Q', u'q', ks::LeftAlt)}},
      {"Alt+Z", {Press('Z', u'z', ks::RightAlt)}},
      {"Alt+1", {Press('1', u'1', ks::LeftAlt)}},
      {"Alt+0", {Press('0', u'0', ks::LeftAlt)}},
      {"Alt+Enter", {Press(VK_RETURN, u'\r', ks::LeftAlt)}},
      {"keypad Enter", {Press(VK_RETURN, u'\r', ks::Enhanced)}},
      {"keypad 1", {Press(VK_NUMPAD1, u'1')}},
      {"keypad +", {Press(VK_ADD, u'+')}},
      {"Ctrl+keypad +", {Press(VK_ADD, 0, ks::LeftCtrl)}},
      {"Alt+keypad +", {Press(VK_ADD, u'+', ks::LeftAlt)}},
      {"Ctrl+keypad *", {Press(VK_MULTIPLY, 0, ks::LeftCtrl)}},
      {"Ctrl+keypad 4", {Press(VK_NUMPAD4, 0, ks::LeftCtrl)}},
      {"Alt+keypad /", {Press(VK_DIVIDE, u'/', ks::LeftAlt | ks::Enhanced)}},
      {"Alt+keypad Enter", {Press(VK_RETURN, u'\r', ks::LeftAlt | ks::Enhanced)}},
      {"a UTF-8 character", {Press('E', u'\u00e9')}},
  };
  return cases;
}

std::vector<int> LinuxCodes(const std::string& name) {
  for (const TKeyGroup& group : KeyTable()) {
    for (const TKeyCase& Key : group.Keys) {
      if (name == Key.Key) return Key.Codes;
    }
  }
  // Without this failure, a misspelt name would return an empty list and match a key that wrongly
  // gives nothing.
  ADD_FAILURE() << "no Key " << name << " in the Key table";
  return {};
}

std::vector<int> Decoded(const std::vector<TKeyPress>& presses) {
  // One translator and one decoder serve the whole list, because a surrogate half or an Alt
  // composition spans several records. Both are new for each call, so no case affects the next.
  TVirtualKeys Keys;
  TKeyDecoder decoder;
  for (const TKeyPress& press : presses) decoder.Feed(Keys.Bytes(press), 0);
  // Every byte is fed at time 0, so this tick lies one past SequenceWindow and the time for an
  // open sequence is over before the codes are read.
  decoder.Tick(TKeyDecoder::SequenceWindow + 1);
  std::vector<int> Codes;
  while (const auto code = decoder.Next()) Codes.push_back(*code);
  return Codes;
}

TEST(VirtualKeys, GiveTheCodesThatTheSameKeysGiveOnLinux) {
  for (const TRecordCase& Key : Cases()) {
    // EXPECT lets the loop go on after a mismatch, and the name tells which key failed.
    EXPECT_EQ(Decoded(Key.presses), LinuxCodes(Key.Key)) << Key.Key;
  }
}

TEST(VirtualKeys, AltF7AndAltGrGiveWhatAPcGives) {
  // A key that types no character gives two codes, 0 first. Alt makes the sequence's modifier
  // parameter 1 + 2 = 3.
  EXPECT_EQ(Decoded({Press(VK_F7, 0, ks::LeftAlt)}), (std::vector<int>{0, 110}));
  // AltGr+Q on a German keyboard types @, as typed.
  EXPECT_EQ(Decoded({Press('Q', u'@', ks::RightAlt | ks::LeftCtrl)}), std::vector<int>{'@'});
}

TEST(VirtualKeys, KeyUpsModifiersAndKeysWithoutACodeGiveNothing) {
  // The release is dropped because only VK_MENU's counts. The presses have no character and no
  // entry in the tables of named or keypad keys; VK_F13 lies just past the last function key
  // there.
  EXPECT_EQ(Decoded({Release('H', u'h'), Press(VK_SHIFT, 0, ks::Shift),
                     Press(VK_CONTROL, 0, ks::LeftCtrl), Press(VK_MENU, 0, ks::LeftAlt),
                     Press(VK_LWIN), Press(VK_CAPITAL), Press(VK_F13), Press(VK_VOLUME_UP)}),
            std::vector<int>{});
}

TEST(VirtualKeys, CtrlZIsTheCode26AndRepeatsRepeat) {
  // The console has already made Ctrl+Z into character 26, which passes through as a single byte.
  EXPECT_EQ(Decoded({Press('Z', 26, ks::LeftCtrl)}), std::vector<int>{26});
  TKeyPress held = Press('H', u'h');
  // Bytes translates the record once and appends the result three times.
  held.Repeat = 3;
  EXPECT_EQ(Decoded({held}), (std::vector<int>{'h', 'h', 'h'}));
}

// The digits do produce bytes, ESC O 3 v and ESC O 3 u, but the decoder gives no code for them.
// They also set composing_, which their own releases leave alone, so Alt's release may deliver its
// character.
TEST(VirtualKeys, AltAndKeypadDigitsTypeTheirCharacterWhenAltIsLetGo) {
  // Alt+keypad 6, 5 makes 'A' on a PC: the digits give nothing, Alt's release the character.
  EXPECT_EQ(Decoded({Press(VK_MENU, 0, ks::LeftAlt), Press(VK_NUMPAD6, 0, ks::LeftAlt),
                     Release(VK_NUMPAD6, 0, ks::LeftAlt), Press(VK_NUMPAD5, 0, ks::LeftAlt),
                     Release(VK_NUMPAD5, 0, ks::LeftAlt), Release(VK_MENU, u'A')}),
            std::vector<int>{'A'});
  // wine's console window puts the last key's character on Alt's release after any key: only
  // the keypad's digits make one.
  EXPECT_EQ(Decoded({Press(VK_MENU, 0, ks::LeftAlt), Press('1', u'1', ks::LeftAlt),
                     Release('1', u'1', ks::LeftAlt), Release(VK_MENU, u'1')}),
            (std::vector<int>{0, 120}));
  // The keypad's plus is no digit, so composing_ stays false and the + on Alt's release is
  // dropped. The two codes come from ESC O 3 k alone.
  EXPECT_EQ(Decoded({Press(VK_MENU, 0, ks::LeftAlt), Press(VK_ADD, u'+', ks::LeftAlt),
                     Release(VK_ADD, u'+', ks::LeftAlt), Release(VK_MENU, u'+')}),
            (std::vector<int>{0, 78}));
}

// The first half gives no bytes and waits in high_. The second completes 0x10000 + (0x3C << 10) +
// 0xA1 = 0x1F0A1, whose four UTF-8 bytes come out as four codes.
TEST(VirtualKeys, ACharacterBeyondTheBmpComesInTwoHalves) {
  EXPECT_EQ(Decoded({Press(0, 0xD83C), Press(0, 0xDCA1)}),
            (std::vector<int>{0xF0, 0x9F, 0x82, 0xA1}));
}

}  // namespace
