#include "terminal/taken_terminal.h"

#include <algorithm>

namespace {

TWindow WindowFor(TSize size) {
  return {std::max(size.Columns, TPresenter::Needed.Columns),
          std::max(size.Rows, TPresenter::Needed.Rows)};
}

}  // namespace

TTakenTerminal::TTakenTerminal(TKey, TParts parts)
    : terminal_(std::move(parts.Terminal)),
      input_(std::move(parts.Input)),
      session_(std::move(parts.Session)),
      window_(WindowFor(terminal_->Size())),
      presenter_(*terminal_, terminal_->Utf8(), terminal_->OneColumn()),
      keys_(*input_, *session_, presenter_, window_, terminal_->KeyStrings()),
      noticeKeys_(keys_, [this] { return presenter_.NoticeShown(); }),
      console_{window_, noticeKeys_, random_} {}

int TTakenTerminal::EndStatus() const {
  return StopStatus(keys_.EndRequest());
}

int TTakenTerminal::Finish(bool exited) {
  if (!exited && !noticeKeys_.Left()) {
    // A stop request must end the program even when the terminal takes no output (flow control,
    // a stalled reader), where the back end's orderly end would wait for it.
    session_->EndWithin(EndMillis, EndStatus());
    terminal_->Stop();
    return EndStatus();
  }
  terminal_->Leave(window_.Attribute());
  return 0;
}
