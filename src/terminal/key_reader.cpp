#include "terminal/key_reader.h"

#include "console/control_codes.h"

TKeyReader::TKeyReader(TTerminalInput& input, TTerminalSession& session, TPresenter& presenter,
                       const TWindow& window, std::span<const TKeyString> keyStrings)
    : input_(input), session_(session), presenter_(presenter), window_(window) {
  for (const TKeyString& string : keyStrings) {
    decoder_.AddSequence(string);
  }
}

std::optional<std::uint8_t> TKeyReader::ReadKeyCode() {
  while (!ended_) {
    // A stop that came during the last wait wins over the keys that came before it.
    if (const TStopRequest stop = session_.StopRequest(); stop != TStopRequest::None) {
      endRequest_ = stop;
      break;
    }
    if (const auto code = decoder_.Next()) {
      // The key is still passed on after the suspension: for the game it means nothing.
      if (*code == control_code::CtrlZ && !secondCodeNext_ && session_.JobControl()) Suspend();
      secondCodeNext_ = !secondCodeNext_ && *code == 0;
      return code;
    }
    HandleSignals();
    presenter_.Present(window_);
    Wait();
  }
  ended_ = true;
  return std::nullopt;
}

void TKeyReader::HandleSignals() {
  if (session_.TakeSuspend()) Suspend();
  if (session_.TakeContinue()) session_.Retake();
  if (session_.TakeRepaint()) {
    session_.TakeNewSize();
    presenter_.Repaint();
  }
}

void TKeyReader::Suspend() {
  session_.Suspend();
  session_.TakeNewSize();  // the window may have been resized while the game was stopped
  presenter_.Repaint();
}

void TKeyReader::Wait() {
  std::optional<TTerminalInput::TMillis> timeout;
  if (const auto deadline = decoder_.Deadline()) {
    const TTerminalInput::TMillis now = input_.Now();
    timeout = *deadline > now ? *deadline - now : 0;
  } else if (idle_) {
    idle_();
  }
  using TEvent = TTerminalInput::TEvent;
  const TTerminalInput::TWait wait = input_.Wait(timeout);
  if (wait.Event == TEvent::Bytes) decoder_.Feed(wait.Bytes, input_.Now());
  if (wait.Event == TEvent::Timeout) decoder_.Tick(input_.Now());
  // An interruption is a signal, looked at on the next pass.
  if (wait.Event == TEvent::End) ended_ = true;
}
