#include "posix/terminfo.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <curses.h>
#include <term.h>

#include "terminal/terminal_family.h"

namespace {

struct TTerminfoKey {
  const char* Capability;
  TNamedKey Key;
  TModifiers Modifiers;
};

// The terminfo names of the keys that type no character.
constexpr TTerminfoKey TerminfoKeys[] = {
    {"kcuu1", TNamedKey::Up, NoModifiers},
    {"kcud1", TNamedKey::Down, NoModifiers},
    {"kcub1", TNamedKey::Left, NoModifiers},
    {"kcuf1", TNamedKey::Right, NoModifiers},
    {"khome", TNamedKey::Home, NoModifiers},
    {"kend", TNamedKey::End, NoModifiers},
    {"kpp", TNamedKey::PageUp, NoModifiers},
    {"knp", TNamedKey::PageDown, NoModifiers},
    {"kich1", TNamedKey::Insert, NoModifiers},
    {"kdch1", TNamedKey::Delete, NoModifiers},
    {"kUP", TNamedKey::Up, Shift},
    {"kDN", TNamedKey::Down, Shift},
    {"kLFT", TNamedKey::Left, Shift},
    {"kRIT", TNamedKey::Right, Shift},
    {"kHOM", TNamedKey::Home, Shift},
    {"kEND", TNamedKey::End, Shift},
};

// The places of the compiled entries, besides those that the environment names, as Debian's
// ncurses has them; an empty name in TERMINFO_DIRS stands for the last.
constexpr std::string_view SystemPlaces[] = {"/etc/terminfo", "/lib/terminfo",
                                             "/usr/share/terminfo"};

// Whether the file at path begins as a compiled entry does (the legacy or the extended numbers'
// magic).
bool ReadsAsEntry(const char* path) {
  const int file = open(path, O_RDONLY | O_CLOEXEC);
  if (file < 0) return false;
  std::array<unsigned char, 2> magic{};
  const bool read = ::read(file, magic.data(), magic.size()) == 2;
  close(file);
  return read && ((magic[0] == 0x1A && magic[1] == 0x01) || (magic[0] == 0x1E && magic[1] == 0x02));
}

// Whether folder + under + "/" + sub + "/" + type reads as an entry.
bool EntryAt(std::string_view folder, std::string_view under, std::string_view sub,
             std::string_view type) {
  std::array<char, PATH_MAX> path{};
  std::size_t at = 0;
  for (const std::string_view part :
       {folder, under, std::string_view("/"), sub, std::string_view("/"), type}) {
    if (at + part.size() >= path.size()) return false;
    part.copy(path.data() + at, part.size());
    at += part.size();
  }
  return ReadsAsEntry(path.data());
}

// Whether folder (or under, inside it) holds the entry: in the folder named by its first
// character, or by that character's hex code (as on file systems that ignore case).
bool InPlace(std::string_view folder, std::string_view type, std::string_view under = {}) {
  if (folder.empty()) folder = SystemPlaces[std::size(SystemPlaces) - 1];
  std::array<char, 3> hex{};
  std::snprintf(hex.data(), hex.size(), "%02x", static_cast<unsigned char>(type[0]));
  return EntryAt(folder, under, type.substr(0, 1), type) ||
         EntryAt(folder, under, std::string_view(hex.data(), 2), type);
}

// Each folder of a list separated by colons.
bool InList(std::string_view list, std::string_view type) {
  for (;;) {
    const std::size_t colon = list.find(':');
    if (InPlace(list.substr(0, colon), type)) return true;
    if (colon == std::string_view::npos) return false;
    list.remove_prefix(colon + 1);
  }
}

}  // namespace

bool EntryReadable(std::string_view type) {
  // curses takes no name that could leave its folders.
  if (type.empty() || type.find('/') != std::string_view::npos || type == "." || type == "..") {
    return false;
  }
  if (const char* folder = std::getenv("TERMINFO"); folder != nullptr && InPlace(folder, type)) {
    return true;
  }
  if (const char* home = std::getenv("HOME");
      home != nullptr && InPlace(home, type, "/.terminfo")) {
    return true;
  }
  if (const char* list = std::getenv("TERMINFO_DIRS"); list != nullptr && InList(list, type)) {
    return true;
  }
  for (const std::string_view place : SystemPlaces) {
    if (InPlace(place, type)) return true;
  }
  return false;
}

const char* TerminfoString(const char* capability) {
  const char* bytes = tigetstr(capability);
  // (char*)-1 is how terminfo says that the name is not a string capability.
  if (bytes == nullptr || bytes == reinterpret_cast<char*>(-1) || *bytes == 0) return nullptr;
  return bytes;
}

std::vector<TKeyString> TerminfoKeyStrings() {
  // The entry's names, which setupterm and newterm copy into ttytype.
  const TTerminalFamily& family = FamilyOfEntry(ttytype);
  std::vector<TKeyString> strings;
  for (const TFamilyKey& key : family.Keys) {
    strings.push_back({std::string(key.Bytes), key.Key, key.Modifiers});
  }
  for (const TFamilyKeypadKey& key : family.Keypad) {
    strings.push_back({.Bytes = std::string(key.Bytes), .Keypad = key.Final});
  }
  for (const TTerminfoKey& entry : TerminfoKeys) {
    if (const char* bytes = TerminfoString(entry.Capability)) {
      strings.push_back({bytes, entry.Key, entry.Modifiers});
    }
  }
  // The numbered function keys, kf1 and up, as the terminal's family numbers them.
  for (const TFunctionKeyRun& run : family.FunctionKeys) {
    for (int f = 0; f < run.Count; ++f) {
      const std::string name = "kf" + std::to_string(run.First + f);
      if (const char* bytes = TerminfoString(name.c_str())) {
        const auto key = static_cast<TNamedKey>(static_cast<int>(run.Key) + f);
        strings.push_back({bytes, key, run.Modifiers});
      }
    }
  }
  return strings;
}
