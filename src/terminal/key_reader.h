#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <utility>

#include "console/key_source.h"
#include "console/window.h"
#include "terminal/key_decoder.h"
#include "terminal/key_string.h"
#include "terminal/presenter.h"
#include "terminal/stop_request.h"
#include "terminal/terminal_input.h"
#include "terminal/terminal_session.h"

// Reads the terminal's key bytes and decodes them into PC key codes, and is also what draws the
// screen: before it waits for a key it presents the window, so that everything written shows at
// once. Between its waits it handles repaints (a resize, a continue), suspension (SIGTSTP, or
// Ctrl+Z, which raw mode leaves to it) and stop signals.
class TKeyReader : public TKeySource {
 public:
  TKeyReader(TTerminalInput& input, TTerminalSession& session, TPresenter& presenter,
             const TWindow& window, std::span<const TKeyString> keyStrings);

  // Called each time the reader is about to wait with nothing pending (the tests' marker).
  void OnIdle(std::function<void()> idle) { idle_ = std::move(idle); }

  // Presents the window when no key is pending, then waits for one.
  std::optional<std::uint8_t> ReadKeyCode() override;

  // Why the keys ended: the stop requested, or None for the end of input.
  TStopRequest EndRequest() const { return endRequest_; }

 private:
  void HandleSignals();  // a suspension, a continue, a repaint
  void Suspend();
  void Wait();  // sets ended_ at the end of input

  TTerminalInput& input_;
  TTerminalSession& session_;
  TPresenter& presenter_;
  const TWindow& window_;
  TKeyDecoder decoder_;
  std::function<void()> idle_;
  bool secondCodeNext_ = false;  // the last code was an extended key's 0
  bool ended_ = false;
  TStopRequest endRequest_ = TStopRequest::None;
};
