// Prints the keys that act as a command letter (the game's `Commands`) because their PC second code
// is that letter's code, from the key tables (the named keys, the keypad and Alt keys), and keeps
// the copies of that list in README.md and the manual page up to date: `key_list check FILE...`
// fails when a copy differs, `key_list write FILE...` rewrites them.
#include <array>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/upper_case.h"
#include "game/commands.h"
#include "read_file.h"
#include "terminal/pc_keys.h"

namespace {

// Every set of modifiers, in the order a person names them.
struct TModifierName {
  TModifiers Modifiers;
  std::string_view Prefix;
};
constexpr std::array<TModifierName, 8> ModifierNames = {{
    {NoModifiers, ""},
    {Shift, "Shift+"},
    {Ctrl, "Ctrl+"},
    {CtrlShift, "Ctrl+Shift+"},
    {Alt, "Alt+"},
    {{.Shift = true, .Alt = true}, "Alt+Shift+"},
    {{.Alt = true, .Ctrl = true}, "Ctrl+Alt+"},
    {{.Shift = true, .Alt = true, .Ctrl = true}, "Ctrl+Alt+Shift+"},
}};

// Keys that type a byte, and the names of those with no printable character; letters are named
// by their capital, and Alt with a capital gives the same code as with the small letter.
struct TByteName {
  std::uint8_t Byte;
  std::string_view Name;
};
constexpr std::array<TByteName, 4> ByteNames = {{
    {9, "Tab"},
    {13, "Enter"},
    {8, "Backspace"},
    {' ', "Space"},
}};

std::string ByteName(std::uint8_t byte) {
  for (const TByteName& named : ByteNames) {
    if (named.Byte == byte) return std::string(named.Name);
  }
  return UpperCaseAscii(std::string(1, static_cast<char>(byte)));
}

std::optional<char> LetterOf(std::uint8_t code) {
  const std::string upper = UpperCaseAscii(std::string(1, static_cast<char>(code)));
  for (const TCommand& command : Commands) {
    if (upper[0] == command.Letter) return command.Letter;
  }
  return std::nullopt;
}

// Each extended key with a name, and its second code.
struct TNamedCode {
  std::string Name;
  std::uint8_t Code;
};

std::vector<TNamedCode> ExtendedKeys() {
  std::vector<TNamedCode> keys;
  for (const TModifierName& modifier : ModifierNames) {
    for (const TNamedKeyCodes& key : NamedKeys) {
      keys.push_back({std::string(modifier.Prefix) + std::string(key.Name),
                      ExtendedCode(key.Key, modifier.Modifiers)});
    }
  }
  for (const TModifierName& modifier : ModifierNames) {
    for (const TKeypadKey& key : KeypadKeys) {
      if (const auto code = KeypadCode(key, modifier.Modifiers)) {
        keys.push_back({std::string(modifier.Prefix) + std::string(key.Name), *code});
      }
    }
  }
  keys.push_back({"Shift+Tab", ShiftTabCode});
  for (int byte = 1; byte < 127; ++byte) {
    if (byte >= 'A' && byte <= 'Z') continue;
    if (const auto code = AltCode(static_cast<std::uint8_t>(byte))) {
      keys.push_back({"Alt+" + ByteName(static_cast<std::uint8_t>(byte)), *code});
    }
  }
  return keys;
}

// The keys that act as each command's letter, joined by commas, in the order of the commands.
std::vector<std::string> KeysByLetter() {
  std::vector<std::string> lists(Commands.size());
  for (const TNamedCode& key : ExtendedKeys()) {
    const auto letter = LetterOf(key.Code);
    if (!letter) continue;
    for (std::size_t i = 0; i < Commands.size(); ++i) {
      if (Commands[i].Letter != *letter) continue;
      if (!lists[i].empty()) lists[i] += ", ";
      lists[i] += key.Name;
    }
  }
  return lists;
}

struct TFormat {
  std::string_view Begin;
  std::string_view End;
  std::string (*List)();
};

std::string Markdown() {
  std::string text = "| Letter | Keys that act as it |\n|---|---|\n";
  const auto lists = KeysByLetter();
  for (std::size_t i = 0; i < Commands.size(); ++i) {
    if (lists[i].empty()) continue;
    text += "| " + std::string(1, Commands[i].Letter) + " (" + std::string(Commands[i].Meaning) +
            ") | " + lists[i] + " |\n";
  }
  return text;
}

std::string Roff() {
  std::string text;
  const auto lists = KeysByLetter();
  for (std::size_t i = 0; i < Commands.size(); ++i) {
    if (lists[i].empty()) continue;
    text += ".TP\n.BR " + std::string(1, Commands[i].Letter) + " \" (" +
            std::string(Commands[i].Meaning) + ")\"\n" + lists[i] + "\n";
  }
  return text;
}

constexpr TFormat MarkdownFormat = {"<!-- keys begin -->\n", "<!-- keys end -->\n", Markdown};
constexpr TFormat RoffFormat = {".\\\" keys begin\n", ".\\\" keys end\n", Roff};

const TFormat& FormatFor(std::string_view path) {
  return path.ends_with(".md") ? MarkdownFormat : RoffFormat;
}

// The file with the text between its markers replaced by the list as it is now.
std::optional<std::string> Updated(const std::string& text, const TFormat& format) {
  const auto begin = text.find(format.Begin);
  const auto end = text.find(format.End);
  if (begin == std::string::npos || end == std::string::npos || end < begin) return std::nullopt;
  const auto from = begin + format.Begin.size();
  return text.substr(0, from) + format.List() + text.substr(end);
}

// 0 when every file holds the list as it is now (or has been rewritten to), 1 otherwise.
int CheckOrWrite(bool write, const std::vector<std::string>& paths) {
  int status = 0;
  for (const std::string& path : paths) {
    const auto text = ReadFile(path);
    const auto updated = text ? Updated(*text, FormatFor(path)) : std::nullopt;
    if (!updated) {
      std::fprintf(stderr, "key_list: %s: cannot read it, or it has no key list markers\n",
                   path.c_str());
      status = 1;
    } else if (*updated == *text) {
      continue;
    } else if (write) {
      std::ofstream(path, std::ios::binary) << *updated;
      std::printf("key_list: rewrote the key list in %s\n", path.c_str());
    } else {
      std::fprintf(stderr, "key_list: the key list in %s is out of date; run 'make keys'\n",
                   path.c_str());
      status = 1;
    }
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 1 && (arguments[0] == "markdown" || arguments[0] == "roff")) {
    std::fputs((arguments[0] == "markdown" ? Markdown() : Roff()).c_str(), stdout);
    return 0;
  }
  if (arguments.size() >= 2 && (arguments[0] == "check" || arguments[0] == "write")) {
    return CheckOrWrite(arguments[0] == "write", {arguments.begin() + 1, arguments.end()});
  }
  std::fputs("usage: key_list markdown | roff | check FILE... | write FILE...\n", stderr);
  return 2;
}
