/*
 * Builds the console's parts in the order they depend on each other, and derives the exit status
 * from the stop signal.
 */
#include "console/terminal_console.h"

#include <algorithm>

#include "console/terminal_signals.h"

bool TTerminalConsole::Open() {
  terminal_signals::Install();
  // On failure no part has been made, so the accessors, which dereference them, need a true result
  // first.
  if (!terminal_.Start()) return false;
  const TSize size = terminal_.Size();
  window_ = std::make_unique<TWindow>(std::max(size.Columns, TPresenter::Needed.Columns),
                                      std::max(size.Rows, TPresenter::Needed.Rows));
  presenter_ = std::make_unique<TPresenter>(terminal_, terminal_.Utf8());
  keys_ = std::make_unique<TTerminalKeys>(terminal_, *presenter_, *window_);
  console_ = std::make_unique<TConsole>(TConsole{*window_, *keys_, random_});
  return true;
}

int TTerminalConsole::EndStatus() const {
  // SIGTERM, 15, gives 143.
  return keys_ && keys_->EndSignal() != 0 ? 128 + keys_->EndSignal() : 1;
}
