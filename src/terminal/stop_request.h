#pragma once

// How the game was asked to end from outside. Each platform maps its own events to it:
// POSIX's stop signals (posix/signal_session.cpp), Windows' control events (saved_state.cpp).
enum class TStopRequest {
  None,            // nothing asked
  HangUp,          // SIGHUP on a terminal that is still open
  Interrupt,       // SIGINT; Ctrl+Break
  Quit,            // SIGQUIT
  Terminate,       // SIGTERM; logoff and shutdown
  TerminalClosed,  // the terminal went away: SIGHUP on a closed one; the console window closed
};

struct TStopStatus {
  TStopRequest Stop;
  int Status;
};
// The exit status of a game whose keys ended so: 128 + n for POSIX's signal n of that meaning,
// which Windows gives for its events too; 1 for a closed terminal, as for the end of input.
inline constexpr TStopStatus StopStatuses[] = {
    {TStopRequest::None, 1},
    {TStopRequest::HangUp, 128 + 1},
    {TStopRequest::Interrupt, 128 + 2},
    {TStopRequest::Quit, 128 + 3},
    {TStopRequest::Terminate, 128 + 15},
    {TStopRequest::TerminalClosed, 1},
};

constexpr int StopStatus(TStopRequest stop) {
  for (const TStopStatus& row : StopStatuses) {
    if (row.Stop == stop) return row.Status;
  }
  return 1;
}
