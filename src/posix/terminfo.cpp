#include "posix/terminfo.h"

#include <string>

#include <curses.h>
#include <term.h>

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

// kf1..kf12, then xterm's shifted, Ctrl and Alt function keys. kf37..kf48 are Ctrl+Shift, which a
// PC does not tell apart from Ctrl.
struct TFunctionKeyBank {
  int First;
  TModifiers Modifiers;
};
constexpr TFunctionKeyBank FunctionKeyBanks[] = {
    {1, NoModifiers}, {13, Shift}, {25, Ctrl}, {49, Alt}};
constexpr int FunctionKeys = 12;

}  // namespace

const char* TerminfoString(const char* capability) {
  const char* bytes = tigetstr(capability);
  // (char*)-1 is how terminfo says that the name is not a string capability.
  if (bytes == nullptr || bytes == reinterpret_cast<char*>(-1) || *bytes == 0) return nullptr;
  return bytes;
}

std::vector<TKeyString> TerminfoKeyStrings() {
  std::vector<TKeyString> strings;
  for (const TTerminfoKey& entry : TerminfoKeys) {
    if (const char* bytes = TerminfoString(entry.Capability)) {
      strings.push_back({bytes, entry.Key, entry.Modifiers});
    }
  }
  for (const TFunctionKeyBank& bank : FunctionKeyBanks) {
    for (int f = 0; f < FunctionKeys; ++f) {
      const std::string name = "kf" + std::to_string(bank.First + f);
      if (const char* bytes = TerminfoString(name.c_str())) {
        const auto key = static_cast<TNamedKey>(static_cast<int>(TNamedKey::F1) + f);
        strings.push_back({bytes, key, bank.Modifiers});
      }
    }
  }
  return strings;
}
