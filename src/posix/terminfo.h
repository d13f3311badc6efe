#pragma once

#include <string_view>
#include <vector>

#include "terminal/key_string.h"

// The current terminal's terminfo entry (after setupterm or newterm).

// A string capability, or null where the terminal has none (absent, cancelled or empty).
const char* TerminfoString(const char* capability);

// The strings of the keys that type no character: cursor and editing keys, function keys with
// their modifiers.
std::vector<TKeyString> TerminfoKeyStrings();

// Whether a compiled entry for the type is in one of the places that curses looks in, and reads:
// where curses found none, it had no memory to read it. Allocates nothing.
bool EntryReadable(std::string_view type);
