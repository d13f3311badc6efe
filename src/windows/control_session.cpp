#include "windows/control_session.h"

#include "windows/saved_state.h"

int TControlSession::StopSignal() const {
  return saved_state::StopSignal();
}
bool TControlSession::TakeRepaint() {
  return saved_state::TakeRepaint();
}
bool TControlSession::TerminalClosed() const {
  return saved_state::Closed();
}
void TControlSession::EndWithin(int millis, int status) {
  saved_state::EndWithin(millis, status);
}
