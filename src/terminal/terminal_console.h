#pragma once

#include <functional>
#include <memory>
#include <string>

#include "console/console.h"
#include "console/notice_keys.h"
#include "console/presenter.h"
#include "terminal/curses_terminal.h"
#include "terminal/terminal_keys.h"

// The console services on the real terminal, set up in the right order: the signal handlers
// first, then curses, then a window model of the terminal's size (never smaller than the screens
// need), its presenter and the key reader, whose keys pass the small-window notice's filter on
// their way to the game. The terminal is given back when this ends.
class TTerminalConsole {
 public:
  TTerminalConsole() = default;
  ~TTerminalConsole() { terminal_.Stop(); }
  TTerminalConsole(const TTerminalConsole&) = delete;
  TTerminalConsole& operator=(const TTerminalConsole&) = delete;

  // False when the terminal cannot be used; nothing has been drawn then.
  bool Open();
  // Why Open failed, and the way out, as a line for standard error.
  std::string ProblemMessage() const;

  TConsole& Console() { return *console_; }
  TTerminalKeys& Keys() { return *keys_; }
  TPresenter& Presenter() { return *presenter_; }
  // The exit status when the keys ended before the program's own end: 128 + the stop signal, or
  // 1 for the end of input.
  int EndStatus() const;
  // Gives the terminal back once the game is over (exited: the player left with X) and gives
  // the program's exit status: 0 when the player left, with X on a screen or under the notice.
  int Finish(bool exited);

 private:
  TCursesTerminal terminal_;
  std::unique_ptr<TWindow> window_;
  std::unique_ptr<TPresenter> presenter_;
  std::unique_ptr<TTerminalKeys> keys_;
  std::unique_ptr<TNoticeKeys> noticeKeys_;
  TTerminalProblem problem_ = TTerminalProblem::None;
  TRandom random_;
  std::unique_ptr<TConsole> console_;
};
