// The POSIX terminal taken: the signal handlers first, then curses, standard input and the
// signals' session.
#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "posix/curses_terminal.h"
#include "posix/signal_session.h"
#include "posix/stdin_input.h"
#include "posix/terminal_signals.h"
#include "terminal/taken_terminal.h"

TTerminalOpening TTakenTerminal::Open() {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    return TTerminalError{"blackjack: standard input and output must be a terminal"};
  }
  // Start marks the terminal taken and prepares the signals' undo, so the handlers are in place
  // before it.
  terminal_signals::Install();
  auto terminal = std::make_unique<TCursesTerminal>();
  // A failed Start never got curses running, so the destructor's Stop does nothing as the terminal
  // goes here.
  if (const TTerminalProblem problem = terminal->Start(); problem != TTerminalProblem::None) {
    const char* type = std::getenv("TERM");
    return TTerminalError{ProblemMessage(problem, type != nullptr ? type : "")};
  }
  // The session holds a reference to the terminal: moving the unique_ptr below leaves the object
  // where it is.
  auto session = std::make_unique<TSignalSession>(*terminal);
  return std::make_unique<TTakenTerminal>(
      TKey{}, TParts{std::move(terminal), std::make_unique<TStdinInput>(), std::move(session)});
}
