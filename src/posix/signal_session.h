#pragma once

#include "terminal/back_end.h"
#include "terminal/terminal_session.h"

// The key reader's session in the game: the signal handlers' flags (terminal_signals.h) and the
// back end that a suspension gives back and takes again.
class TSignalSession : public TTerminalSession {
 public:
  explicit TSignalSession(TTerminalBackEnd& terminal) : terminal_(terminal) {}

  TStopRequest StopRequest() const override;
  bool TakeSuspend() override;
  bool TakeRepaint() override;
  bool TakeContinue() override;
  void Retake() override { terminal_.Resume(); }
  bool JobControl() const override;
  void Suspend() override;
  void TakeNewSize() override { terminal_.TakeNewSize(); }
  void EndWithin(int millis, int status) override;

 private:
  TTerminalBackEnd& terminal_;
};
