// Checks that the game's command letters (`Commands`) are documented wherever a player reads the
// keys: `--help` (`UsageText`), README.md's key table and the manual page's KEYS section. Each
// letter needs an entry there that names what it does (its meaning, in either case), and no entry
// may name a letter that no command has. `command_docs check FILE...` checks --help and each file:
// one ending in .md as the README, any other as the manual page. The keys that act as the letters
// are key_list's business.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/upper_case.h"
#include "game/commands.h"
#include "program/command_line.h"
#include "read_file.h"

namespace {

// Where a document keeps its keys, and how one letter's entry looks there: the regular expression
// gives the letter, and the text on the same line or else on the next line.
struct TFormat {
  std::string_view Opens;  // the line that opens the keys
  std::string_view Ends;   // how the first line after them starts
  const char* Entry;
  bool TextOnNextLine;
};

constexpr TFormat UsageFormat = {"Keys (letters in either case):", "", R"(^  ([A-Z]) +(.+)$)",
                                 false};
constexpr TFormat MarkdownFormat = {"## Keys", "## ", R"(^\| ([A-Z]) \| (.+) \|$)", false};
constexpr TFormat RoffFormat = {".SH KEYS", ".S", R"(^\.B ([A-Z])$)", true};

struct TEntry {
  char Letter;
  std::string Text;
};

// The entries of the document's keys, or nothing when it has no such part.
std::optional<std::vector<TEntry>> Entries(const std::string& text, const TFormat& format) {
  const std::regex entry(format.Entry);
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line) && line != format.Opens) {
  }
  if (!in) return std::nullopt;
  std::vector<TEntry> entries;
  while (std::getline(in, line) &&
         !(format.Ends.empty() ? line.empty() : line.starts_with(format.Ends))) {
    std::smatch match;
    if (!std::regex_match(line, match, entry)) continue;
    std::string said = match[2];
    if (format.TextOnNextLine) std::getline(in, said);
    entries.push_back({match[1].str()[0], said});
  }
  return entries;
}

// Each fault of one document, as a line.
std::vector<std::string> Faults(const std::string& text, const TFormat& format) {
  const auto entries = Entries(text, format);
  if (!entries) return {"no keys under '" + std::string(format.Opens) + "'"};
  std::vector<std::string> faults;
  for (const TCommand& command : Commands) {
    const std::string letter(1, command.Letter);
    const std::string meaning(command.Meaning);
    const TEntry* found = nullptr;
    for (const TEntry& entry : *entries) {
      if (entry.Letter == command.Letter) found = &entry;
    }
    if (found == nullptr) {
      faults.push_back(
          std::string("no entry for ").append(letter).append(" (").append(meaning).append(")"));
    } else if (UpperCaseAscii(found->Text).find(UpperCaseAscii(meaning)) == std::string::npos) {
      faults.push_back(std::string(letter)
                           .append("'s entry does not say '")
                           .append(meaning)
                           .append("': '")
                           .append(found->Text)
                           .append("'"));
    }
  }
  for (const TEntry& entry : *entries) {
    const auto has = [&entry](const TCommand& command) { return command.Letter == entry.Letter; };
    if (std::none_of(Commands.begin(), Commands.end(), has)) {
      faults.push_back(std::string(1, entry.Letter) +
                       " has an entry, and no command has the letter");
    }
  }
  return faults;
}

// Prints each fault under the document's name; the number of faults.
std::size_t Report(const std::string& name, const std::vector<std::string>& faults) {
  for (const std::string& fault : faults) {
    std::fprintf(stderr, "command_docs: %s: %s\n", name.c_str(), fault.c_str());
  }
  return faults.size();
}

int Check(const std::vector<std::string>& paths) {
  std::size_t faults = Report("--help", Faults(std::string(UsageText), UsageFormat));
  for (const std::string& path : paths) {
    const auto text = ReadFile(path);
    const TFormat& format = path.ends_with(".md") ? MarkdownFormat : RoffFormat;
    faults += text ? Report(path, Faults(*text, format)) : Report(path, {"cannot read it"});
  }
  if (faults == 0) return 0;
  std::fprintf(stderr, "command_docs: %zu wrong or missing; the game's Commands decide\n", faults);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() >= 2 && arguments[0] == "check") {
    return Check({arguments.begin() + 1, arguments.end()});
  }
  std::fputs("usage: command_docs check FILE...\n", stderr);
  return 2;
}
