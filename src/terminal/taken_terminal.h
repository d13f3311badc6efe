#pragma once

#include <memory>
#include <string>
#include <variant>

#include "console/console.h"
#include "console/random.h"
#include "console/window.h"
#include "terminal/back_end.h"
#include "terminal/key_reader.h"
#include "terminal/notice_keys.h"
#include "terminal/presenter.h"
#include "terminal/terminal_input.h"
#include "terminal/terminal_session.h"

// Why the real terminal cannot be had, as a line for standard error (the reason and the way out);
// nothing has been drawn then.
struct TTerminalError {
  std::string Message;
};

class TTakenTerminal;
using TTerminalOpening = std::variant<std::unique_ptr<TTakenTerminal>, TTerminalError>;

// The real terminal taken for the game, and the console that the game gets on it. Its parts are
// set up in the order they are declared, and torn down in reverse: the platform's started back end,
// its input and its session, a window model of the terminal's size (never smaller than the screens
// need), its presenter, the key reader, whose keys pass the small-window notice's filter on their
// way to the game. The terminal is given back when this ends. Its parts refer to each other, so it
// stays where it was made.
class TTakenTerminal {
  struct TKey {
    explicit TKey() = default;
  };

 public:
  // What a platform opens the taken terminal with.
  struct TParts {
    std::unique_ptr<TTerminalBackEnd> Terminal;  // started
    std::unique_ptr<TTerminalInput> Input;
    std::unique_ptr<TTerminalSession> Session;
  };

  // The platform's terminal taken, or why the terminal cannot be used; each platform defines it.
  static TTerminalOpening Open();

  TTakenTerminal(TKey, TParts parts);
  TTakenTerminal(const TTakenTerminal&) = delete;
  TTakenTerminal& operator=(const TTakenTerminal&) = delete;

  TConsole& Console() { return console_; }
  TKeyReader& Keys() { return keys_; }
  TPresenter& Presenter() { return presenter_; }
  // The exit status when the keys ended before the program's own end: the stop request's
  // (StopStatus), 1 for the end of input.
  int EndStatus() const;
  // Gives the terminal back once the game is over (exited: the player left with X) and gives
  // the program's exit status: 0 when the player left, with X on a screen or under the notice.
  int Finish(bool exited);

 private:
  std::unique_ptr<TTerminalBackEnd> terminal_;
  std::unique_ptr<TTerminalInput> input_;
  std::unique_ptr<TTerminalSession> session_;
  TWindow window_;
  TPresenter presenter_;
  TKeyReader keys_;
  TNoticeKeys noticeKeys_;
  TRandom random_;
  TConsole console_;

  static constexpr int EndMillis = 500;  // the longest an ending after a stop request may take
};
