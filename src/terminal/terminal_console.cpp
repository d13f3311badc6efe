#include "terminal/terminal_console.h"

#include <algorithm>
#include <cstdlib>

#include "terminal/terminal_signals.h"

bool TTerminalConsole::Open() {
  terminal_signals::Install();
  problem_ = terminal_.Start();
  if (problem_ != TTerminalProblem::None) return false;
  const TSize size = terminal_.Size();
  window_ = std::make_unique<TWindow>(std::max(size.Columns, TPresenter::Needed.Columns),
                                      std::max(size.Rows, TPresenter::Needed.Rows));
  presenter_ = std::make_unique<TPresenter>(terminal_, terminal_.Utf8());
  keys_ = std::make_unique<TTerminalKeys>(terminal_, *presenter_, *window_);
  noticeKeys_ = std::make_unique<TNoticeKeys>(
      *keys_, [presenter = presenter_.get()] { return presenter->NoticeShown(); });
  console_ = std::make_unique<TConsole>(TConsole{*window_, *noticeKeys_, random_});
  return true;
}

int TTerminalConsole::EndStatus() const {
  return keys_ && keys_->EndSignal() != 0 ? 128 + keys_->EndSignal() : 1;
}

std::string TTerminalConsole::ProblemMessage() const {
  return ::ProblemMessage(problem_, std::getenv("TERM") ? std::getenv("TERM") : "");
}

int TTerminalConsole::Finish(bool exited) {
  if (!exited && !(noticeKeys_ && noticeKeys_->Left())) {
    terminal_.Stop();
    return EndStatus();
  }
  terminal_.Leave(window_->Attribute());
  return 0;
}
