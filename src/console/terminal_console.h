#pragma once

#include <functional>
#include <memory>

#include "console/console.h"
#include "console/curses_terminal.h"
#include "console/presenter.h"
#include "console/terminal_keys.h"

// The console services on the real terminal, set up in the right order: the signal handlers
// first, then curses, then a window model of the terminal's size (never smaller than the screens
// need), its presenter and the key reader. The terminal is given back when this ends.
class TTerminalConsole {
 public:
  TTerminalConsole() = default;
  ~TTerminalConsole() { terminal_.Stop(); }
  TTerminalConsole(const TTerminalConsole&) = delete;
  TTerminalConsole& operator=(const TTerminalConsole&) = delete;

  // False when the terminal cannot be used; nothing has been drawn then.
  bool Open();

  TConsole& Console() { return *console_; }
  TTerminalKeys& Keys() { return *keys_; }
  TPresenter& Presenter() { return *presenter_; }
  // The exit status when the keys ended before the program's own end: 128 + the stop signal, or
  // 1 for the end of input.
  int EndStatus() const;

 private:
  TCursesTerminal terminal_;
  std::unique_ptr<TWindow> window_;
  std::unique_ptr<TPresenter> presenter_;
  std::unique_ptr<TTerminalKeys> keys_;
  TRandom random_;
  std::unique_ptr<TConsole> console_;
};
