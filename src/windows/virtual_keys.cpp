#include "windows/virtual_keys.h"

#include <algorithm>
#include <array>
#include <optional>

#include "terminal/pc_keys.h"
#include "terminal/sequence_keys.h"
#include "windows/windows_api.h"

namespace {

using K = TNamedKey;

// The virtual keys that name a key which types no character. The keypad's keys without NumLock
// come as these too, as a terminal's keypad sends them then.
struct TVirtualNamedKey {
  std::uint16_t virtualKey;
  TNamedKey key;
};
constexpr std::array<TVirtualNamedKey, 22> NamedKeys = {{
    {VK_UP, K::Up},         {VK_DOWN, K::Down},     {VK_LEFT, K::Left},    {VK_RIGHT, K::Right},
    {VK_HOME, K::Home},     {VK_END, K::End},       {VK_PRIOR, K::PageUp}, {VK_NEXT, K::PageDown},
    {VK_INSERT, K::Insert}, {VK_DELETE, K::Delete}, {VK_F1, K::F1},        {VK_F2, K::F2},
    {VK_F3, K::F3},         {VK_F4, K::F4},         {VK_F5, K::F5},        {VK_F6, K::F6},
    {VK_F7, K::F7},         {VK_F8, K::F8},         {VK_F9, K::F9},        {VK_F10, K::F10},
    {VK_F11, K::F11},       {VK_F12, K::F12},
}};

// The keypad's keys with NumLock, by the final of their SS3 sequence in KeypadKeys. (Keypad
// Enter is VK_RETURN with the enhanced flag.)
struct TVirtualKeypadKey {
  std::uint16_t virtualKey;
  char final;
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

bool Plain(TModifiers carried) {
  return !carried.Shift && !carried.Alt && !carried.Ctrl;
}

// xterm's modifier parameter: 1 + Shift 1 + Alt 2 + Ctrl 4.
int Parameter(TModifiers modifiers) {
  return 1 + (modifiers.Shift ? 1 : 0) + (modifiers.Alt ? 2 : 0) + (modifiers.Ctrl ? 4 : 0);
}

// The sequence a terminal of the xterm family sends for key with modifiers: CSI final or
// CSI 1;m final for the keys of a letter, CSI n ~ or CSI n;m ~ for the numbered ones.
std::string NamedKeySequence(TNamedKey key, TModifiers modifiers) {
  const int parameter = Parameter(modifiers);
  std::string sequence{Esc, '['};
  const auto finish = [&](int number, char final) {
    if (number != 1 || parameter > 1) sequence += std::to_string(number);
    if (parameter > 1) sequence.append(1, ';').append(std::to_string(parameter));
    sequence += final;
    return sequence;
  };
  for (const TFinalKey& row : LetterFinals) {
    if (row.key == key && Plain(row.carried)) return finish(1, row.final);
  }
  for (const TNumberedKey& row : NumberedKeys) {
    if (row.key == key && Plain(row.carried)) return finish(row.number, '~');
  }
  return {};
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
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
  // Alt and a number on the keypad make a character, which comes with Alt's release.
  if (!press.Down) {
    return press.VirtualKey == VK_MENU && press.Character != 0 ? Typed(press.Character, false)
                                                               : std::string{};
  }
  const std::uint32_t state = press.State;
  const bool ctrl = (state & (key_state::LeftCtrl | key_state::RightCtrl)) != 0;
  const bool alt = (state & (key_state::LeftAlt | key_state::RightAlt)) != 0;
  const TModifiers modifiers{(state & key_state::Shift) != 0, alt, ctrl};

  for (const TVirtualNamedKey& row : NamedKeys) {
    if (row.virtualKey == press.VirtualKey) return NamedKeySequence(row.key, modifiers);
  }
  // A keypad key types its character (below); with Ctrl or Alt, it is xterm's SS3 form.
  std::optional<char> keypadFinal;
  if (press.VirtualKey == VK_RETURN && (state & key_state::Enhanced) != 0) keypadFinal = 'M';
  for (const TVirtualKeypadKey& row : KeypadVirtualKeys) {
    if (row.virtualKey == press.VirtualKey) keypadFinal = row.final;
  }
  if (keypadFinal && (ctrl || alt)) {
    return std::string{Esc, 'O'} + std::to_string(Parameter(modifiers)) + *keypadFinal;
  }
  if (press.Character == 0) return {};  // a bare modifier, or a key that types nothing
  // Shift+Tab is a sequence of its own on a terminal.
  if (press.Character == '\t' && modifiers.Shift && !ctrl && !alt) {
    return std::string{Esc, '[', 'Z'};
  }
  // AltGr (Right Alt, which Windows reports with Left Ctrl) types its characters as they are.
  const bool altGr = (state & key_state::RightAlt) != 0 && (state & key_state::LeftCtrl) != 0;
  return Typed(press.Character, alt && !altGr);
}
