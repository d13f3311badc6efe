/*
 * Answers the session's questions from console_state's process-wide flags, and hands it the time
 * limit on ending.
 */
#include "windows/console_session.h"

#include "windows/console_state.h"

int TConsoleSession::StopSignal() const {
  return console_state::StopSignal();
}
bool TConsoleSession::TakeRepaint() {
  // Reading clears the flag, so several resizes between calls bring one repaint.
  return console_state::TakeRepaint();
}
bool TConsoleSession::TerminalClosed() const {
  return console_state::Closed();
}
void TConsoleSession::EndWithin(int millis, int status) {
  console_state::EndWithin(millis, status);
}
