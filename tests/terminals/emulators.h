#pragma once

#include <string>
#include <vector>

// A key of the game's key table that a terminal keeps for itself (it sends nothing, or what
// another key sends), and what it does with it.
struct TKeptKey {
  const char* Key;  // as the README's key table names it
  const char* Why;
  // The TERM under which it keeps it (its bytes mean another key there), or every TERM.
  const char* OnlyUnder = nullptr;
};

// A terminal emulator as the tests start it: its program and arguments, with a fixed font and a
// size of 84x30, "{title}" where the window's title goes (none where it takes no title: its
// window is found by its process), and the option after which its command comes (none: it comes
// after the options); the TERM of its family and the keys it keeps.
struct TEmulator {
  const char* Name;
  // The Debian packages whose versions the table of terminals gives (doc/terminals.md).
  std::vector<std::string> Packages;
  std::vector<std::string> Arguments;
  const char* CommandOption;
  const char* OwnTerm;
  std::vector<TKeptKey> Kept;
  // Keys (for xdotool) that undo what the kept keys did to the window, or none.
  const char* Undo = nullptr;
};

// The terminals that the suite runs, each with its own TERM and with xterm-256color; and every
// terminal that the table of terminals gives (`make terminals`), the suite's first.
const std::vector<TEmulator>& SuiteEmulators();
const std::vector<TEmulator>& AllEmulators();
