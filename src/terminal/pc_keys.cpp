#include "terminal/pc_keys.h"

#include <array>
#include <string_view>

#include "console/control_codes.h"

namespace {

constexpr std::size_t KeyCount = 22;
using TCodeRow = std::array<std::uint8_t, KeyCount>;

// Up Down Left Right Home End PgUp PgDn Ins Del, then F1..F12.
constexpr TCodeRow Plain = {72, 80, 75, 77, 71, 79, 73, 81, 82, 83,  59,
                            60, 61, 62, 63, 64, 65, 66, 67, 68, 133, 134};
constexpr TCodeRow Shifted = {72, 80, 75, 77, 71, 79, 73, 81, 82, 83,  84,
                              85, 86, 87, 88, 89, 90, 91, 92, 93, 135, 136};
constexpr TCodeRow Control = {141, 145, 115, 116, 119, 117, 132, 118, 146, 147, 94,
                              95,  96,  97,  98,  99,  100, 101, 102, 103, 137, 138};
constexpr TCodeRow Alternate = {152, 160, 155, 157, 151, 159, 153, 161, 162, 163, 104,
                                105, 106, 107, 108, 109, 110, 111, 112, 113, 139, 140};

// The PC scan codes of the letter rows, by their position on the keyboard.
struct TLetterRow {
  std::string_view letters;
  std::uint8_t first;
};
constexpr std::array<TLetterRow, 3> LetterRows = {
    {{"qwertyuiop", 16}, {"asdfghjkl", 30}, {"zxcvbnm", 44}}};

struct TAltSymbol {
  std::uint8_t byte;
  std::uint8_t code;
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
    if (key.final == final) return &key;
  }
  return nullptr;
}

std::optional<std::uint8_t> KeypadCode(const TKeypadKey& key, TModifiers modifiers) {
  const std::uint8_t code = modifiers.Alt ? key.alt : modifiers.Ctrl ? key.ctrl : 0;
  if (code == 0) return std::nullopt;
  return code;
}

TModifiers TModifiers::FromParameter(int parameter) {
  if (parameter < 2) return {};
  const int bits = parameter - 1;
  return {(bits & 1) != 0, (bits & (2 | 8)) != 0, (bits & 4) != 0};
}

std::uint8_t ExtendedCode(TNamedKey key, TModifiers modifiers) {
  const auto index = static_cast<std::size_t>(key);
  if (modifiers.Alt) return Alternate[index];
  if (modifiers.Ctrl) return Control[index];
  if (modifiers.Shift) return Shifted[index];
  return Plain[index];
}

std::optional<std::uint8_t> AltCode(std::uint8_t byte) {
  const std::uint8_t lower = (byte >= 'A' && byte <= 'Z') ? byte + ('a' - 'A') : byte;
  for (const TLetterRow& row : LetterRows) {
    const auto at = row.letters.find(static_cast<char>(lower));
    if (at != std::string_view::npos) return static_cast<std::uint8_t>(row.first + at);
  }
  if (byte >= '1' && byte <= '9') return static_cast<std::uint8_t>(120 + (byte - '1'));
  for (const TAltSymbol& symbol : AltSymbols) {
    if (symbol.byte == byte) return symbol.code;
  }
  return std::nullopt;
}
