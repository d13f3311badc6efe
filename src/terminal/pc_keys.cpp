#include "terminal/pc_keys.h"

#include <array>
#include <string_view>

#include "console/control_codes.h"

namespace {
using TK = TNamedKey;
}  // namespace

// Each key's second codes: plain, with Shift (which changes only the function keys'), with Ctrl
// and with Alt.
constexpr std::array<TNamedKeyCodes, 22> NamedKeys = {{
    {TK::Up, "Up", 72, 72, 141, 152},
    {TK::Down, "Down", 80, 80, 145, 160},
    {TK::Left, "Left", 75, 75, 115, 155},
    {TK::Right, "Right", 77, 77, 116, 157},
    {TK::Home, "Home", 71, 71, 119, 151},
    {TK::End, "End", 79, 79, 117, 159},
    {TK::PageUp, "PgUp", 73, 73, 132, 153},
    {TK::PageDown, "PgDn", 81, 81, 118, 161},
    {TK::Insert, "Insert", 82, 82, 146, 162},
    {TK::Delete, "Delete", 83, 83, 147, 163},
    {TK::F1, "F1", 59, 84, 94, 104},
    {TK::F2, "F2", 60, 85, 95, 105},
    {TK::F3, "F3", 61, 86, 96, 106},
    {TK::F4, "F4", 62, 87, 97, 107},
    {TK::F5, "F5", 63, 88, 98, 108},
    {TK::F6, "F6", 64, 89, 99, 109},
    {TK::F7, "F7", 65, 90, 100, 110},
    {TK::F8, "F8", 66, 91, 101, 111},
    {TK::F9, "F9", 67, 92, 102, 112},
    {TK::F10, "F10", 68, 93, 103, 113},
    {TK::F11, "F11", 133, 135, 137, 139},
    {TK::F12, "F12", 134, 136, 138, 140},  // F11 and F12 came later, with codes after the rest
}};

namespace {

// ExtendedCode finds a key's row by its number.
constexpr bool InKeyOrder() {
  for (std::size_t i = 0; i < NamedKeys.size(); ++i) {
    if (NamedKeys[i].Key != static_cast<TNamedKey>(i)) return false;
  }
  return true;
}
static_assert(InKeyOrder(), "NamedKeys has one row a key, in the order of TNamedKey");

// The PC scan codes of the letter rows, by their position on the keyboard.
struct TLetterRow {
  std::string_view Letters;
  std::uint8_t First;
};
constexpr std::array<TLetterRow, 3> LetterRows = {
    {{"qwertyuiop", 16}, {"asdfghjkl", 30}, {"zxcvbnm", 44}}};

struct TAltSymbol {
  std::uint8_t Byte;
  std::uint8_t Code;
};
constexpr std::array<TAltSymbol, 16> AltSymbols = {{
    {'0', 129},
    {'-', 130},
    {'=', 131},
    {'[', 26},
    {']', 27},
    {';', 39},
    {'\'', 40},
    {'`', 41},
    {'\\', 43},
    {',', 51},
    {'.', 52},
    {'/', 164},
    {control_code::Tab, 15},
    {control_code::Enter, 166},
    {control_code::Backspace, 14},
    {control_code::Delete, 14},  // Alt+Backspace where Backspace sends DEL
}};

}  // namespace

// Alt with a keypad digit makes a character from its decimal code on a PC, which a terminal
// never reports: those give nothing. Ctrl+keypad + gives 78, as the game has always read it.
const std::array<TKeypadKey, 18> KeypadKeys = {{
    {'j', "keypad *", '*', 150, 55},
    {'k', "keypad +", '+', 78, 78},
    {'l', "keypad ,", ',', 0, 0},
    {'m', "keypad -", '-', 142, 74},
    {'n', "keypad .", '.', 147, 0},
    {'o', "keypad /", '/', 149, 164},
    {'p', "keypad 0", '0', 146, 0},
    {'q', "keypad 1", '1', 117, 0},
    {'r', "keypad 2", '2', 145, 0},
    {'s', "keypad 3", '3', 118, 0},
    {'t', "keypad 4", '4', 115, 0},
    {'u', "keypad 5", '5', 143, 0},
    {'v', "keypad 6", '6', 116, 0},
    {'w', "keypad 7", '7', 119, 0},
    {'x', "keypad 8", '8', 141, 0},
    {'y', "keypad 9", '9', 132, 0},
    {'M', "keypad Enter", control_code::Enter, 0, 166},
    {'X', "keypad =", '=', 0, 0},
}};

const TKeypadKey* FindKeypadKey(char final) {
  for (const TKeypadKey& key : KeypadKeys) {
    if (key.Final == final) return &key;
  }
  return nullptr;
}

std::optional<std::uint8_t> KeypadCode(const TKeypadKey& key, TModifiers modifiers) {
  const std::uint8_t code = modifiers.Alt ? key.Alt : modifiers.Ctrl ? key.Ctrl : 0;
  if (code == 0) return std::nullopt;
  return code;
}

TModifiers TModifiers::FromParameter(int parameter) {
  if (parameter < 2) return {};
  const int bits = parameter - 1;
  return {.Shift = (bits & 1) != 0, .Alt = (bits & (2 | 8)) != 0, .Ctrl = (bits & 4) != 0};
}

std::uint8_t ExtendedCode(TNamedKey key, TModifiers modifiers) {
  const TNamedKeyCodes& codes = NamedKeys[static_cast<std::size_t>(key)];
  if (modifiers.Alt) return codes.Alt;
  if (modifiers.Ctrl) return codes.Ctrl;
  if (modifiers.Shift) return codes.Shift;
  return codes.Plain;
}

std::optional<std::uint8_t> AltCode(std::uint8_t byte) {
  const std::uint8_t lower = (byte >= 'A' && byte <= 'Z') ? byte + ('a' - 'A') : byte;
  for (const TLetterRow& row : LetterRows) {
    const auto at = row.Letters.find(static_cast<char>(lower));
    if (at != std::string_view::npos) return static_cast<std::uint8_t>(row.First + at);
  }
  if (byte >= '1' && byte <= '9') return static_cast<std::uint8_t>(120 + (byte - '1'));
  for (const TAltSymbol& symbol : AltSymbols) {
    if (symbol.Byte == byte) return symbol.Code;
  }
  return std::nullopt;
}
