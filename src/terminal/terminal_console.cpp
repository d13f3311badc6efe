/*
 * Takes the terminal through curses, builds the console parts on it and gives it back at the end,
 * turning the way the game ended into an exit status.
 */
#include "terminal/terminal_console.h"

#include <algorithm>
#include <cstdlib>

#include "terminal/curses_terminal.h"
#include "terminal/terminal_signals.h"

namespace {

// Takes the larger value in each dimension separately: where 78x28 is needed, an 80x24 terminal
// gets an 80x28 window.
TWindow WindowFor(TSize size) {
  return {std::max(size.Columns, TPresenter::Needed.Columns),
          std::max(size.Rows, TPresenter::Needed.Rows)};
}

}  // namespace

TTerminalOpening TTerminalConsole::Open() {
  terminal_signals::Install();
  auto terminal = std::make_unique<TCursesTerminal>();
  if (const TTerminalProblem problem = terminal->Start(); problem != TTerminalProblem::None) {
    // getenv gives null for an unset TERM, which must not reach a string, so an empty one stands
    // in.
    const char* type = std::getenv("TERM");
    return TTerminalError{problem, ProblemMessage(problem, type != nullptr ? type : "")};
  }
  return std::make_unique<TTerminalConsole>(TKey{}, std::move(terminal));
}

// The back end must already be started, since its size fixes the window's here.
TTerminalConsole::TTerminalConsole(TKey, std::unique_ptr<TTerminalBackEnd> terminal)
    : terminal_(std::move(terminal)),
      window_(WindowFor(terminal_->Size())),
      presenter_(*terminal_, terminal_->Utf8()),
      session_(*terminal_),
      keys_(input_, session_, presenter_, window_, terminal_->KeyStrings()),
      noticeKeys_(keys_, [this] { return presenter_.NoticeShown(); }),
      console_{window_, noticeKeys_, random_} {}

int TTerminalConsole::EndStatus() const {
  // A closed terminal gives 1 even if a signal was recorded; otherwise signal 15 gives 143.
  if (keys_.EndSignal() == 0 || terminal_signals::TerminalWasClosed()) return 1;
  return 128 + keys_.EndSignal();
}

int TTerminalConsole::Finish(bool exited) {
  if (!exited && !noticeKeys_.Left()) {
    // A stop signal must end the program even when the terminal takes no output (flow control,
    // a stalled reader), where curses' orderly end would wait for it.
    terminal_signals::EndWithin(EndMillis, EndStatus());
    // Stop may block on output, so the time limit has to be set before it.
    terminal_->Stop();
    return EndStatus();
  }
  terminal_->Leave(window_.Attribute());
  return 0;
}
