#include "windows/virtual_keys.h"

#include <algorithm>
#include <array>
#include <optional>

#include "console/utf8.h"
#include "terminal/pc_keys.h"
#include "terminal/sequence_keys.h"
#include "windows/windows_api.h"

namespace {

using TK = TNamedKey;

// The virtual keys that name a Key which types no character. The keypad's keys without NumLock
// come as these too, as a terminal's keypad sends them then.
struct TVirtualNamedKey {
  std::uint16_t virtualKey;
  TNamedKey Key;
};
constexpr std::array<TVirtualNamedKey, 22> VirtualNamedKeys = {{
    {VK_UP, TK::Up},         {VK_DOWN, TK::Down},     {VK_LEFT, TK::Left},
    {VK_RIGHT, TK::Right},   {VK_HOME, TK::Home},     {VK_END, TK::End},
    {VK_PRIOR, TK::PageUp},  {VK_NEXT, TK::PageDown}, {VK_INSERT, TK::Insert},
    {VK_DELETE, TK::Delete}, {VK_F1, TK::F1},         {VK_F2, TK::F2},
    {VK_F3, TK::F3},         {VK_F4, TK::F4},         {VK_F5, TK::F5},
    {VK_F6, TK::F6},         {VK_F7, TK::F7},         {VK_F8, TK::F8},
    {VK_F9, TK::F9},         {VK_F10, TK::F10},       {VK_F11, TK::F11},
    {VK_F12, TK::F12},
}};

// The keypad's keys with NumLock, by the Final of their SS3 sequence in KeypadKeys. (Keypad
// Enter is VK_RETURN with the enhanced flag.)
struct TVirtualKeypadKey {
  std::uint16_t virtualKey;
  char Final;
};
constexpr std::array<TVirtualKeypadKey, 16> KeypadVirtualKeys = {{
    {VK_MULTIPLY, 'j'},
    {VK_ADD, 'k'},
    {VK_SEPARATOR, 'l'},
    {VK_SUBTRACT, 'm'},
    {VK_DECIMAL, 'n'},
    {VK_DIVIDE, 'o'},
    {VK_NUMPAD0, 'p'},
    {VK_NUMPAD1, 'q'},
    {VK_NUMPAD2, 'r'},
    {VK_NUMPAD3, 's'},
    {VK_NUMPAD4, 't'},
    {VK_NUMPAD5, 'u'},
    {VK_NUMPAD6, 'v'},
    {VK_NUMPAD7, 'w'},
    {VK_NUMPAD8, 'x'},
    {VK_NUMPAD9, 'y'},
}};

constexpr char Esc = '\033';

bool Plain(TModifiers Carried) {
  return !Carried.Shift && !Carried.Alt && !Carried.Ctrl;
}

// xterm's modifier parameter: 1 + Shift 1 + Alt 2 + Ctrl 4.
int Parameter(TModifiers modifiers) {
  return 1 + (modifiers.Shift ? 1 : 0) + (modifiers.Alt ? 2 : 0) + (modifiers.Ctrl ? 4 : 0);
}

// The sequence a terminal of the xterm family sends for Key with modifiers: CSI Final or
// CSI 1;m Final for the keys of a letter, CSI n ~ or CSI n;m ~ for the numbered ones.
std::string NamedKeySequence(TNamedKey Key, TModifiers modifiers) {
  const int parameter = Parameter(modifiers);
  std::string sequence{Esc, '['};
  const auto finish = [&](int Number, char Final) {
    if (Number != 1 || parameter > 1) sequence += std::to_string(Number);
    if (parameter > 1) sequence.append(1, ';').append(std::to_string(parameter));
    sequence += Final;
    return sequence;
  };
  for (const TFinalKey& row : LetterFinals) {
    if (row.Key == Key && Plain(row.Carried)) return finish(1, row.Final);
  }
  for (const TNumberedKey& row : NumberedKeys) {
    if (row.Key == Key && Plain(row.Carried)) return finish(row.Number, '~');
  }
  return {};
}

// A digit of the keypad: with NumLock, VK_NUMPAD0..9; without, the keys that the digits share
// with the cursor block, told from it by the missing Enhanced flag.
bool IsKeypadDigit(const TKeyPress& press) {
  static constexpr std::array<std::uint16_t, 10> WithoutNumLock = {
      VK_INSERT, VK_END, VK_DOWN, VK_NEXT, VK_LEFT, VK_CLEAR, VK_RIGHT, VK_HOME, VK_UP, VK_PRIOR};
  if (press.VirtualKey >= VK_NUMPAD0 && press.VirtualKey <= VK_NUMPAD9) return true;
  return (press.State & key_state::Enhanced) == 0 &&
         std::find(WithoutNumLock.begin(), WithoutNumLock.end(), press.VirtualKey) !=
             WithoutNumLock.end();
}

}  // namespace

std::string TVirtualKeys::Bytes(const TKeyPress& press) {
  std::string once = Once(press);
  std::string bytes;
  for (int i = 0; i < std::max<int>(press.Repeat, 1); ++i) bytes += once;
  return bytes;
}

std::string TVirtualKeys::Typed(char32_t c, bool alt) {
  if (c >= 0xD800 && c <= 0xDBFF) {  // the first half of a pair: the second is the next event
    high_ = static_cast<char16_t>(c);
    return {};
  }
  if (c >= 0xDC00 && c <= 0xDFFF) {
    if (high_ == 0) return {};
    c = 0x10000 + ((static_cast<char32_t>(high_) - 0xD800) << 10) + (c - 0xDC00);
    high_ = 0;
  }
  std::string bytes;
  if (alt) bytes += Esc;
  AppendUtf8(bytes, c);
  return bytes;
}

std::string TVirtualKeys::Once(const TKeyPress& press) {
  // Alt and a Number on the keypad make a character, which comes with Alt's release; wine's
  // console window gives that release the last key's character after any key, so it is taken
  // only after the keypad's digits.
  if (!press.Down) {
    if (press.VirtualKey != VK_MENU) return {};
    const bool composed = composing_;
    composing_ = false;
    return composed && press.Character != 0 ? Typed(press.Character, false) : std::string{};
  }
  const std::uint32_t state = press.State;
  const bool ctrl = (state & (key_state::LeftCtrl | key_state::RightCtrl)) != 0;
  const bool alt = (state & (key_state::LeftAlt | key_state::RightAlt)) != 0;
  if (press.VirtualKey != VK_MENU) composing_ = alt && IsKeypadDigit(press);
  const TModifiers modifiers{(state & key_state::Shift) != 0, alt, ctrl};

  for (const TVirtualNamedKey& row : VirtualNamedKeys) {
    if (row.virtualKey == press.VirtualKey) return NamedKeySequence(row.Key, modifiers);
  }
  // A keypad Key types its character (below); with Ctrl or Alt, it is xterm's SS3 form.
  std::optional<char> keypadFinal;
  if (press.VirtualKey == VK_RETURN && (state & key_state::Enhanced) != 0) keypadFinal = 'M';
  for (const TVirtualKeypadKey& row : KeypadVirtualKeys) {
    if (row.virtualKey == press.VirtualKey) keypadFinal = row.Final;
  }
  if (keypadFinal && (ctrl || alt)) {
    return std::string{Esc, 'O'} + std::to_string(Parameter(modifiers)) + *keypadFinal;
  }
  if (press.Character == 0) return {};  // a bare modifier, or a Key that types nothing
  // Shift+Tab is a sequence of its own on a terminal.
  if (press.Character == '\t' && modifiers.Shift && !ctrl && !alt) {
    return std::string{Esc, '[', 'Z'};
  }
  // AltGr (Right Alt, which Windows reports with Left Ctrl) types its characters as they are.
  const bool altGr = (state & key_state::RightAlt) != 0 && (state & key_state::LeftCtrl) != 0;
  return Typed(press.Character, alt && !altGr);
}
