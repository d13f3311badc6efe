#include "posix/terminfo.h"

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

}  // namespace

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
