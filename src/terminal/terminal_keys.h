#pragma once

#include <functional>

#include "console/key_decoder.h"
#include "console/key_source.h"
#include "console/presenter.h"
#include "console/window.h"
#include "terminal/curses_terminal.h"

// Reads the terminal's key bytes from standard input and decodes them into PC key codes. Before
// it waits for a key it presents the window, so that everything written shows at once; while it
// waits it handles resizes, suspension (SIGTSTP, or Ctrl+Z, which raw mode leaves to it) and
// stop signals.
class TTerminalKeys : public TKeySource {
 public:
  TTerminalKeys(TCursesTerminal& terminal, TPresenter& presenter, const TWindow& window);

  // Called each time the reader is about to wait with nothing pending (the tests' marker).
  void OnIdle(std::function<void()> idle) { idle_ = std::move(idle); }

  std::optional<std::uint8_t> ReadKeyCode() override;

  // Why the keys ended: the stop signal's number, or 0 for the end of input.
  int EndSignal() const { return endSignal_; }

 private:
  void LearnTerminalKeys();
  void HandleSignals();  // suspension and resizes
  void Suspend();
  bool ReadBytes(int timeoutMillis);  // false at the end of input

  TCursesTerminal& terminal_;
  TPresenter& presenter_;
  const TWindow& window_;
  TKeyDecoder decoder_;
  std::function<void()> idle_;
  bool secondCodeNext_ = false;  // the last code was an extended key's 0
  bool ended_ = false;
  int endSignal_ = 0;
};
