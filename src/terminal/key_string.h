#pragma once

#include <string>

#include "terminal/pc_keys.h"

// A key string of the terminal's own, from its terminfo entry: the bytes it sends for a key that
// types no character.
struct TKeyString {
  std::string Bytes;
  TNamedKey Key;
  TModifiers Modifiers;
};
