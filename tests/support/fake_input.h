#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "support/fake_session.h"
#include "terminal/stop_request.h"
#include "terminal/terminal_input.h"

// One wait of the key reader, as a script has it: the time that passes, what ends the wait, and
// the signals that come meanwhile.
struct TScriptedWait {
  TTerminalInput::TEvent Event = TTerminalInput::TEvent::End;
  std::string Bytes{};
  TTerminalInput::TMillis Elapsed = 0;
  TStopRequest Stop = TStopRequest::None;
  bool Suspend = false;
  bool Repaint = false;   // a resize, or a continue: the screen to be drawn anew
  bool Continue = false;  // a continue after a stop the program did not make
};

// An input that plays back scripted waits on a clock of its own, and logs each wait with its
// timeout ("wait 40", or "wait" without one). After the script, the input has ended.
class TFakeInput : public TTerminalInput {
 public:
  TFakeInput(std::vector<TScriptedWait> waits, TFakeSession& session, std::vector<std::string>& log)
      : waits_(std::move(waits)), session_(session), log_(log) {}

  TWait Wait(std::optional<TMillis> timeout) override;
  TMillis Now() const override { return now_; }

  // Called at the start of each wait, to look at what was shown before it.
  std::function<void()> OnWait;

 private:
  std::vector<TScriptedWait> waits_;
  std::size_t next_ = 0;
  TMillis now_ = 1000;
  std::string bytes_;
  TFakeSession& session_;
  std::vector<std::string>& log_;
};
