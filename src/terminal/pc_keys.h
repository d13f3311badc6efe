#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The keys that type no character, and the PC extended codes that they give with each modifier.
enum class TNamedKey : std::uint8_t {
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  PageUp,
  PageDown,
  Insert,
  Delete,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
};

// xterm's modifier bits: the parameter of a modified key, less one.
struct TModifiers {
  bool Shift = false;
  bool Alt = false;
  bool Ctrl = false;

  // From xterm's parameter: 2 Shift, 3 Alt, 5 Ctrl, 6 Ctrl+Shift, ...; Meta counts as Alt.
  static TModifiers FromParameter(int parameter);
};

// The sets of modifiers that the key tables name.
constexpr TModifiers NoModifiers{};
constexpr TModifiers Shift{.Shift = true};
constexpr TModifiers Alt{.Alt = true};
constexpr TModifiers Ctrl{.Ctrl = true};
constexpr TModifiers CtrlShift{.Shift = true, .Ctrl = true};

// A named key: its name as a person says it, and its second code plain and with each modifier.
struct TNamedKeyCodes {
  TNamedKey Key;
  std::string_view Name;
  std::uint8_t Plain;
  std::uint8_t Shift;
  std::uint8_t Ctrl;
  std::uint8_t Alt;
};
// One row a key, in the order of TNamedKey.
extern const std::array<TNamedKeyCodes, 22> NamedKeys;

// The second code of a named key. With several modifiers, Alt wins over Ctrl and Ctrl over
// Shift, as on a PC keyboard; Shift alone changes only the function keys.
std::uint8_t ExtendedCode(TNamedKey key, TModifiers modifiers);

// The second code of Alt with the key that types byte (ESC followed by that byte), if it has one.
std::optional<std::uint8_t> AltCode(std::uint8_t byte);

// Shift+Tab's second code.
constexpr std::uint8_t ShiftTabCode = 15;

// A key of the numeric keypad as a terminal in keypad application mode sends it (ESC O and a
// final byte, with xterm's modifier parameter between them when a modifier is held): what it
// types, and its second codes with Ctrl and with Alt, 0 where the PC gives it none.
struct TKeypadKey {
  char Final;
  std::string_view Name;
  std::uint8_t Typed;
  std::uint8_t Ctrl;
  std::uint8_t Alt;
};
extern const std::array<TKeypadKey, 18> KeypadKeys;

// The keypad key whose SS3 sequence ends in final, if there is one.
const TKeypadKey* FindKeypadKey(char final);

// The second code of a keypad key held with Ctrl or Alt (Alt wins over Ctrl); none without
// either, where the key types its byte, and none where the PC has no code for it.
std::optional<std::uint8_t> KeypadCode(const TKeypadKey& key, TModifiers modifiers);
