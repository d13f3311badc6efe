#pragma once

#include "terminal/back_end.h"
#include "terminal/terminal_session.h"

// The key reader's session on Windows: the control handler's stops and the window's size
// changes (saved_state.h). Windows has no job control: nothing suspends, nothing continues.
class TControlSession : public TTerminalSession {
 public:
  explicit TControlSession(TTerminalBackEnd& terminal) : terminal_(terminal) {}

  TStopRequest StopRequest() const override;
  bool TakeSuspend() override { return false; }
  bool TakeRepaint() override;
  bool TakeContinue() override { return false; }
  void Retake() override {}
  bool JobControl() const override { return false; }
  void Suspend() override {}
  void TakeNewSize() override { terminal_.TakeNewSize(); }
  void EndWithin(int millis, int status) override;

 private:
  TTerminalBackEnd& terminal_;
};
