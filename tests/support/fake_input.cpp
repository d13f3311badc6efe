/*
 * Plays one scripted step per wait: logs the call, moves the clock on and raises the step's
 * signals in the session.
 */
#include "support/fake_input.h"

TTerminalInput::TWait TFakeInput::Wait(std::optional<TMillis> timeout) {
  log_.push_back(timeout ? "wait " + std::to_string(*timeout) : "wait");
  if (OnWait) OnWait();
  if (next_ == waits_.size()) return {TEvent::End, {}};
  const TScriptedWait& wait = waits_[next_++];
  now_ += wait.Elapsed;
  // A step that names no stop leaves an earlier one pending.
  if (wait.Stop != TStopRequest::None) session_.PendingStop = wait.Stop;
  session_.PendingSuspend = session_.PendingSuspend || wait.Suspend;
  session_.PendingRepaint = session_.PendingRepaint || wait.Repaint;
  session_.PendingContinue = session_.PendingContinue || wait.Continue;
  bytes_ = wait.Bytes;
  return {wait.Event, bytes_};
}
