#pragma once

#include <string>

#include "terminal/pc_keys.h"

// A key string of the terminal's own, from its terminfo entry or its family's: the bytes it sends
// for a key that types no character, or for a key of the numeric keypad.
struct TKeyString {
  std::string Bytes;
  TNamedKey Key{};
  TModifiers Modifiers{};
  // A keypad key in place of Key, named by what xterm sends for it in application mode: 'k' for
  // ESC O k, keypad +.
  char Keypad = 0;
};
