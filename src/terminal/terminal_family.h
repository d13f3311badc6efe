#pragma once

#include <span>
#include <string_view>

#include "terminal/pc_keys.h"

// The families of terminals whose key strings mean different keys: what their terminfo entries'
// numbered function keys (kf13 and up) stand for, and the strings they send that their entries
// do not name.

// A run of numbered function keys: kf First.. are Key.. with Modifiers, Count of them.
struct TFunctionKeyRun {
  int First;
  TNamedKey Key;
  int Count;
  TModifiers Modifiers;
};

// A string that a family sends for a key, and the key.
struct TFamilyKey {
  std::string_view Bytes;
  TNamedKey Key;
  TModifiers Modifiers;
};
// A string that a family sends for a keypad key, and the key by the final that xterm sends for it.
struct TFamilyKeypadKey {
  std::string_view Bytes;
  char Final;
};

struct TTerminalFamily {
  // How the family's entries are named: the whole name, or its start before a byte that is no
  // letter (rxvt-unicode, linux2.6).
  std::string_view Name;
  std::span<const TFunctionKeyRun> FunctionKeys;
  // Strings of the family's own that its entries do not name, for keys and for keypad keys.
  std::span<const TFamilyKey> Keys;
  std::span<const TFamilyKeypadKey> Keypad;
};

// The family of a terminfo entry, from its names as the entry lists them
// ("rxvt-unicode-256color|rxvt-unicode terminal with 256 colors"); a screen entry made for
// another terminal ("screen.rxvt") is that terminal's. Entries of no family here are xterm's,
// whose layout most emulators copy.
const TTerminalFamily& FamilyOfEntry(std::string_view names);
