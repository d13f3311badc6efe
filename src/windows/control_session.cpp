/*
 * Passes the key reader's questions about stops and repaints, and its deadline, on to saved_state.
 */
#include "windows/control_session.h"

#include "windows/saved_state.h"

TStopRequest TControlSession::StopRequest() const {
  return saved_state::StopRequest();
}
bool TControlSession::TakeRepaint() {
  return saved_state::TakeRepaint();
}
void TControlSession::EndWithin(int millis, int status) {
  saved_state::EndWithin(millis, status);
}
