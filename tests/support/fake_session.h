#pragma once

#include <string>
#include <utility>
#include <vector>

#include "terminal/terminal_session.h"

// A session whose signals a test sets; what the key reader asks of it goes into a log shared
// with the other fakes: "suspend", "retake", "new size".
class FakeSession : public TTerminalSession {
 public:
  explicit FakeSession(std::vector<std::string>& log) : log_(log) {}

  int StopSignal() const override { return stopSignal; }
  bool TakeSuspend() override { return Take(suspend); }
  bool TakeRepaint() override { return Take(repaint); }
  bool TakeContinue() override { return Take(continued); }
  void Retake() override { log_.push_back("retake"); }
  bool JobControl() const override { return jobControl; }
  void Suspend() override {
    log_.push_back("suspend");
    repaint = false;
  }
  void TakeNewSize() override { log_.push_back("new size"); }
  bool TerminalClosed() const override { return false; }
  void EndWithin(int, int) override {}

  int stopSignal = 0;
  bool suspend = false;
  bool repaint = false;
  bool continued = false;
  bool jobControl = true;

 private:
  static bool Take(bool& flag) { return std::exchange(flag, false); }
  std::vector<std::string>& log_;
};
