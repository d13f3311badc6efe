#pragma once

#include <memory>
#include <string>
#include <variant>

#include "console/console.h"
#include "console/notice_keys.h"
#include "console/presenter.h"
#include "console/random.h"
#include "console/window.h"
#include "terminal/back_end.h"
#include "terminal/signal_session.h"
#include "terminal/stdin_input.h"
#include "terminal/terminal_keys.h"

// Why the real terminal cannot be had; nothing has been drawn then.
struct TTerminalError {
  TTerminalProblem Problem = TTerminalProblem::None;
  std::string Message;  // the reason and the way out, as a line for standard error
};

class TTerminalConsole;
using TTerminalOpening = std::variant<std::unique_ptr<TTerminalConsole>, TTerminalError>;

// The console services on the real terminal. Its parts are set up in the order they are
// declared, and undone in reverse: the signal handlers first (before the console), then the
// started back end, a window model of the terminal's size (never smaller than the screens need),
// its presenter, the key reader on standard input, whose keys pass the small-window notice's
// filter on their way to the game. The terminal is given back when this ends. Its parts refer to
// each other, so it stays where it was made.
class TTerminalConsole {
  struct TKey {
    explicit TKey() = default;
  };

 public:
  // The console on the curses back end, or why the terminal cannot be used.
  static TTerminalOpening Open();

  TTerminalConsole(TKey, std::unique_ptr<TTerminalBackEnd> terminal);
  TTerminalConsole(const TTerminalConsole&) = delete;
  TTerminalConsole& operator=(const TTerminalConsole&) = delete;

  TConsole& Console() { return console_; }
  TTerminalKeys& Keys() { return keys_; }
  TPresenter& Presenter() { return presenter_; }
  // The exit status when the keys ended before the program's own end: 128 + the stop signal, or
  // 1 for the end of input and for a closed terminal (its SIGHUP included).
  int EndStatus() const;
  // Gives the terminal back once the game is over (exited: the player left with X) and gives
  // the program's exit status: 0 when the player left, with X on a screen or under the notice.
  int Finish(bool exited);

 private:
  std::unique_ptr<TTerminalBackEnd> terminal_;  // started
  TWindow window_;
  TPresenter presenter_;
  TStdinInput input_;
  TSignalSession session_;
  TTerminalKeys keys_;
  TNoticeKeys noticeKeys_;
  TRandom random_;
  TConsole console_;

  static constexpr int EndMillis = 500;  // the longest an ending after a stop signal may take
};
