#pragma once

#include <string>

#include "vterm_screen.h"

// The fewest bytes found that turn one screen into the next on an xterm-compatible terminal: a
// search over cursor moves (absolute, relative, CR, LF, BS), SGR changes (relative or from a
// reset), erasing (ECH, EL) and repeating the last character (REP), row after row, from the
// terminal's pen and cursor as the bytes before left them. The yardstick for the game's bytes:
// it knows nothing of the game, only the screens.

struct TPen {
  int Foreground = -1;
  int Background = -1;
  bool Bold = false;
  bool Reverse = false;
  friend bool operator==(const TPen&, const TPen&) = default;
};

// What the bytes so far left on the terminal besides the cells.
struct TTerminalState {
  TPen Pen;
  int Column = 1;
  int Row = 1;
  bool Phantom = false;  // a character was written in the last column: the next one wraps
  bool CursorVisible = true;
};

// The bytes from `from` to `to` (of the same size); state is taken and updated.
std::string FewestBytes(const TScreenLooks& from, const TScreenLooks& to, TTerminalState& state);

// The SGR sequence from one pen to another ("" when they are the same).
std::string SgrBytes(const TPen& from, const TPen& to);
