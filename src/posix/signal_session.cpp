#include "posix/signal_session.h"

#include <algorithm>
#include <csignal>

#include "posix/terminal_signals.h"

namespace {

// What each stop signal asks for. A process that signal n ended has the status 128 + n, as a
// shell reports it, and so has the game's orderly end after it.
struct TSignalStop {
  int Signal;
  TStopRequest Stop;
};
constexpr TSignalStop SignalStops[] = {
    {SIGHUP, TStopRequest::HangUp},
    {SIGINT, TStopRequest::Interrupt},
    {SIGQUIT, TStopRequest::Quit},
    {SIGTERM, TStopRequest::Terminate},
};
static_assert(std::ranges::all_of(SignalStops, [](const TSignalStop& row) {
  return StopStatus(row.Stop) == 128 + row.Signal;
}));

}  // namespace

TStopRequest TSignalSession::StopRequest() const {
  // A hang-up on a closed terminal ends the game as the end of input does.
  if (terminal_signals::TerminalWasClosed()) return TStopRequest::TerminalClosed;
  const int signal = terminal_signals::StopSignal();
  for (const TSignalStop& row : SignalStops) {
    if (row.Signal == signal) return row.Stop;
  }
  return TStopRequest::None;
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

void TSignalSession::EndWithin(int millis, int status) {
  terminal_signals::EndWithin(millis, status);
}

void TSignalSession::Suspend() {
  terminal_.Stop();
  terminal_signals::SuspendSelf();
  terminal_.Resume();
}
