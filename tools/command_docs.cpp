// Checks that the game's command letters (`Commands`) and options (`Options`) are documented
// wherever a player reads them: `--help` (`UsageText`, each platform's), README.md and the manual
// page. Each letter needs an entry in the keys that names what it does (its meaning, in either
// case); each option an entry in the options with all of its names and its value's, and a place in
// the synopsis (in --help and the manual page); and no entry may name a letter or an option that
// the game lacks. `command_docs check FILE...` checks both texts of --help and each file: one
// ending in .md as the README, any other as the manual page. The keys that act as the letters are
// key_list's business.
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

// Where a document keeps a list (its keys, its options), and how one entry looks there: the
// regular expression gives the entry's head (a letter, an option's names) and its text, on the
// same line or else on the next line.
struct TList {
  std::string_view Opens;  // how the line that opens the list starts
  std::string_view Ends;   // how the first line after it starts ("": an empty line)
  const char* Entry;
  bool TextOnNextLine;
};

// How one kind of document keeps its keys, its options and its synopsis (Opens empty: none).
struct TFormat {
  TList Keys;
  TList Options;
  TList Synopsis;  // its lines, from the opening one on, name the options
};

constexpr TFormat UsageFormat = {
    {"Keys (letters in either case):", "", R"(^  ([A-Z]) +(.+)$)", false},
    {"Options:", "", R"(^ +(-\S+(?:, -\S+)*(?: [A-Z]+)?)  +(.+)$)", false},
    {"Usage: ", "", "", false},
};
constexpr TFormat MarkdownFormat = {
    {"## Keys", "## ", R"(^\| ([A-Z]) \| (.+) \|$)", false},
    {"## Options", "## ", R"(^\| (`-.*`) \| (.+) \|$)", false},
    {"", "", "", false},
};
constexpr TFormat RoffFormat = {
    {".SH KEYS", ".S", R"(^\.B ([A-Z])$)", true},
    {".SH OPTIONS", ".S", R"(^\.B[IR]? (-(?:-)?[a-z].*)$)", true},
    {".SH SYNOPSIS", ".S", "", false},
};

struct TEntry {
  std::string Head;
  std::string Text;
};

// The lines of the list, the opening one first, or nothing when the document has no such list.
// Roff's "\-" is read as the "-" it shows.
std::optional<std::vector<std::string>> ListLines(const std::string& text, const TList& list) {
  std::istringstream in(std::regex_replace(text, std::regex(R"(\\-)"), "-"));
  std::string line;
  while (std::getline(in, line) && !line.starts_with(list.Opens)) {
  }
  if (!in) return std::nullopt;
  std::vector<std::string> lines = {line};
  while (std::getline(in, line) &&
         !(list.Ends.empty() ? line.empty() : line.starts_with(list.Ends))) {
    lines.push_back(line);
  }
  return lines;
}

// The entries of the document's list, or nothing when it has no such list.
std::optional<std::vector<TEntry>> Entries(const std::string& text, const TList& list) {
  const auto lines = ListLines(text, list);
  if (!lines) return std::nullopt;
  const std::regex entry(list.Entry);
  std::vector<TEntry> entries;
  for (std::size_t i = 1; i < lines->size(); ++i) {
    std::smatch match;
    if (!std::regex_match((*lines)[i], match, entry)) continue;
    std::string said = match[2];
    if (list.TextOnNextLine && i + 1 < lines->size()) said = (*lines)[++i];
    entries.push_back({match[1], said});
  }
  return entries;
}

std::string NoList(const TList& list, std::string_view what) {
  return "no " + std::string(what) + " under '" + std::string(list.Opens) + "'";
}

// Each fault of one document's keys, as a line.
std::vector<std::string> KeyFaults(const std::string& text, const TList& list) {
  const auto entries = Entries(text, list);
  if (!entries) return {NoList(list, "keys")};
  std::vector<std::string> faults;
  for (const TCommand& command : Commands) {
    const std::string letter(1, command.Letter);
    const std::string meaning(command.Meaning);
    const TEntry* found = nullptr;
    for (const TEntry& entry : *entries) {
      if (entry.Head == letter) found = &entry;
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
    const auto has = [&entry](const TCommand& command) { return entry.Head[0] == command.Letter; };
    if (std::none_of(Commands.begin(), Commands.end(), has)) {
      faults.push_back(entry.Head + " has an entry, and no command has the letter");
    }
  }
  return faults;
}

// What an entry's head or a synopsis names: its options, and the name of a value (a word in
// capitals) where it gives one.
struct TNamed {
  std::vector<std::string> Options;
  std::string Value;
};

TNamed Named(const std::string& text) {
  TNamed named;
  const std::regex option(R"((?:^|[^\w-])(--?[a-z][a-z0-9-]*))");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
       it != std::sregex_iterator(); ++it) {
    named.Options.push_back((*it)[1]);
  }
  std::smatch value;
  if (std::regex_search(text, value, std::regex(R"(\b([A-Z]+)\b)"))) named.Value = value[1];
  return named;
}

std::vector<std::string> NamesOf(const TOption& option) {
  std::vector<std::string> names;
  if (!option.Short.empty()) names.emplace_back(option.Short);
  names.emplace_back(option.Long);
  return names;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
  return joined.empty() ? "nothing" : joined;
}

std::string Shown(const std::string& value) {
  return value.empty() ? "(none)" : value;
}

bool IsOption(const std::string& name) {
  return std::any_of(Options.begin(), Options.end(), [&name](const TOption& option) {
    const auto names = NamesOf(option);
    return std::find(names.begin(), names.end(), name) != names.end();
  });
}

// Each fault of one document's options, as a line.
std::vector<std::string> OptionFaults(const std::string& text, const TList& list) {
  const auto entries = Entries(text, list);
  if (!entries) return {NoList(list, "options")};
  std::vector<std::string> faults;
  for (const TOption& option : Options) {
    const std::string name(option.Long);
    const auto names = NamesOf(option);
    const auto found = std::find_if(entries->begin(), entries->end(), [&](const TEntry& entry) {
      const auto given = Named(entry.Head).Options;
      return std::find(given.begin(), given.end(), name) != given.end();
    });
    if (found == entries->end()) {
      faults.push_back("no entry for " + name);
      continue;
    }
    const TNamed named = Named(found->Head);
    if (named.Options != names) {
      faults.push_back(name + "'s entry names " + Joined(named.Options) + ", not " + Joined(names));
    }
    if (named.Value != option.Value) {
      faults.push_back(name + "'s entry gives its value as " + Shown(named.Value) + ", not " +
                       Shown(std::string(option.Value)));
    }
  }
  for (const TEntry& entry : *entries) {
    for (const std::string& name : Named(entry.Head).Options) {
      if (!IsOption(name)) faults.push_back(name + " has an entry, and no option has the name");
    }
  }
  return faults;
}

// Each fault of one document's synopsis, as a line: an option it leaves out, or one the game lacks.
std::vector<std::string> SynopsisFaults(const std::string& text, const TList& list) {
  if (list.Opens.empty()) return {};
  const auto lines = ListLines(text, list);
  if (!lines) return {"no synopsis under '" + std::string(list.Opens) + "'"};
  std::string synopsis;
  for (const std::string& line : *lines) synopsis += line + "\n";
  const auto named = Named(synopsis).Options;
  std::vector<std::string> faults;
  for (const TOption& option : Options) {
    for (const std::string& name : NamesOf(option)) {
      if (std::find(named.begin(), named.end(), name) == named.end()) {
        faults.push_back("the synopsis leaves out " + name);
      }
    }
  }
  for (const std::string& name : named) {
    if (!IsOption(name)) faults.push_back("the synopsis names " + name + ", which is no option");
  }
  return faults;
}

std::vector<std::string> Faults(const std::string& text, const TFormat& format) {
  std::vector<std::string> faults = KeyFaults(text, format.Keys);
  for (auto&& more : {OptionFaults(text, format.Options), SynopsisFaults(text, format.Synopsis)}) {
    faults.insert(faults.end(), more.begin(), more.end());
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
  std::size_t faults = Report("--help", Faults(UsageText(TPlatform::Posix), UsageFormat));
  faults += Report("--help on Windows", Faults(UsageText(TPlatform::Windows), UsageFormat));
  for (const std::string& path : paths) {
    const auto text = ReadFile(path);
    const TFormat& format = path.ends_with(".md") ? MarkdownFormat : RoffFormat;
    faults += text ? Report(path, Faults(*text, format)) : Report(path, {"cannot read it"});
  }
  if (faults == 0) return 0;
  std::fprintf(stderr,
               "command_docs: %zu wrong or missing; the game's Commands and Options decide\n",
               faults);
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
