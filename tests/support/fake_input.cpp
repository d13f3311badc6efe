#include "support/fake_input.h"

TTerminalInput::TWait FakeInput::Wait(std::optional<TMillis> timeout) {
  log_.push_back(timeout ? "wait " + std::to_string(*timeout) : "wait");
  if (onWait) onWait();
  if (next_ == waits_.size()) return {TEvent::End, {}};
  const TScriptedWait& wait = waits_[next_++];
  now_ += wait.Elapsed;
  if (wait.StopSignal != 0) session_.stopSignal = wait.StopSignal;
  session_.suspend = session_.suspend || wait.Suspend;
  session_.repaint = session_.repaint || wait.Repaint;
  session_.continued = session_.continued || wait.Continue;
  bytes_ = wait.Bytes;
  return {wait.Event, bytes_};
}
