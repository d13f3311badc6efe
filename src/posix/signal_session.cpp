#include "posix/signal_session.h"

#include "posix/terminal_signals.h"

int TSignalSession::StopSignal() const {
  return terminal_signals::StopSignal();
}

bool TSignalSession::TakeSuspend() {
  return terminal_signals::TakeSuspend();
}

bool TSignalSession::TakeRepaint() {
  return terminal_signals::TakeRepaint();
}

bool TSignalSession::TakeContinue() {
  return terminal_signals::TakeContinue();
}

bool TSignalSession::JobControl() const {
  return terminal_signals::JobControl();
}

bool TSignalSession::TerminalClosed() const {
  return terminal_signals::TerminalWasClosed();
}

void TSignalSession::EndWithin(int millis, int status) {
  terminal_signals::EndWithin(millis, status);
}

void TSignalSession::Suspend() {
  terminal_.Stop();
  terminal_signals::SuspendSelf();
  terminal_.Resume();
}
