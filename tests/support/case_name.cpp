#include "support/case_name.h"

#include <array>
#include <cctype>

namespace {

// Symbols that stand alone as a key's name ("Alt+-", "keypad +", "[ D") are spelt out, so
// that "Alt+-" and "Alt+=" get names of their own.
struct TSymbolName {
  char Symbol;
  const char* Name;
};
constexpr std::array<TSymbolName, 15> SymbolNames = {{
    {'+', "plus"},
    {'-', "minus"},
    {'=', "equals"},
    {'*', "star"},
    {'/', "slash"},
    {'\\', "backslash"},
    {'.', "dot"},
    {',', "comma"},
    {';', "semicolon"},
    {'\'', "quote"},
    {'`', "backquote"},
    {'[', "bracket"},
    {']', "closing_bracket"},
    {'@', "at"},
    {'!', "exclamation"},
}};

bool Alphanumeric(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// Whether the symbol at words[i] is a word of its own: after the start, a blank or a +, and
// before the end, a blank or a comma.
bool StandsAlone(std::string_view words, std::size_t i) {
  const bool start = i == 0 || words[i - 1] == ' ' || (words[i - 1] == '+' && i >= 2);
  const bool end = i + 1 == words.size() || words[i + 1] == ' ' || words[i + 1] == ',';
  return start && end;
}

const char* SymbolName(char c) {
  for (const TSymbolName& symbol : SymbolNames) {
    if (symbol.Symbol == c) return symbol.Name;
  }
  return nullptr;
}

}  // namespace

std::string CaseName(std::string_view words) {
  std::string name;
  const auto separate = [&name] {
    if (!name.empty() && name.back() != '_') name += '_';
  };
  for (std::size_t i = 0; i < words.size(); ++i) {
    const char c = words[i];
    if (Alphanumeric(c)) {
      name += c;
    } else if (const char* spelt = StandsAlone(words, i) ? SymbolName(c) : nullptr) {
      separate();
      name += spelt;
    } else {
      separate();
    }
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name.empty() ? "none" : name;
}
