#pragma once

#include <cstdint>
#include <vector>

#include "terminal/glyph.h"
#include "terminal/key_string.h"
#include "terminal/terminal.h"
#include "terminal/unusable_terminal.h"

// A real terminal as the console needs it: the presenter's terminal, started and given back, with
// the terminal's own key strings for the key reader. Each platform has one: curses on POSIX
// (TCursesTerminal), the console's cells on Windows (TConsoleTerminal).
class TTerminalBackEnd : public TTerminal {
 public:
  // Takes the terminal on standard input and output; what makes it unusable, if anything.
  virtual TTerminalProblem Start() = 0;
  // Gives the terminal back as it was: modes, cursor, the normal screen. Safe to call twice.
  virtual void Stop() = 0;
  // Gives the terminal back when the player leaves, with what is shown blanked in attr where it
  // stays on the screen.
  virtual void Leave(std::uint8_t attr) = 0;
  // After a suspension: the terminal taken again.
  virtual void Resume() = 0;
  // Takes the terminal's size (after SIGWINCH), held to the largest window modelled.
  virtual void TakeNewSize() = 0;
  // Whether the terminal takes UTF-8 (the locale's character set).
  virtual bool Utf8() const = 0;
  // Whether the terminal shows a character in one column, as the platform knows it.
  virtual TOneColumn OneColumn() const { return InOneColumnTable; }
  // The key strings of the terminal's own, once started.
  virtual std::vector<TKeyString> KeyStrings() const = 0;
};
