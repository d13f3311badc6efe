#pragma once

#include <string>
#include <utility>
#include <vector>

#include "terminal/stop_request.h"
#include "terminal/terminal_session.h"

// A session whose signals a test sets; what the key reader asks of it goes into a log shared
// with the other fakes: "suspend", "retake", "new size".
class TFakeSession : public TTerminalSession {
 public:
  explicit TFakeSession(std::vector<std::string>& log) : log_(log) {}

  TStopRequest StopRequest() const override { return PendingStop; }
  bool TakeSuspend() override { return Take(PendingSuspend); }
  bool TakeRepaint() override { return Take(PendingRepaint); }
  bool TakeContinue() override { return Take(PendingContinue); }
  void Retake() override { log_.emplace_back("retake"); }
  bool JobControl() const override { return HasJobControl; }
  void Suspend() override {
    log_.emplace_back("suspend");
    PendingRepaint = false;
  }
  void TakeNewSize() override { log_.emplace_back("new size"); }
  void EndWithin(int, int) override {}

  TStopRequest PendingStop = TStopRequest::None;
  bool PendingSuspend = false;
  bool PendingRepaint = false;
  bool PendingContinue = false;
  bool HasJobControl = true;

 private:
  static bool Take(bool& flag) { return std::exchange(flag, false); }
  std::vector<std::string>& log_;
};
