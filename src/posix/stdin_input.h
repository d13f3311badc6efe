#pragma once

#include <array>

#include "terminal/terminal_input.h"

// The terminal's key bytes from standard input: a wait that only the signal handlers' signals
// interrupt (see terminal_signals.h), then a read of what came.
class TStdinInput : public TTerminalInput {
 public:
  TWait Wait(std::optional<TMillis> timeout) override;
  TMillis Now() const override;

 private:
  std::array<char, 256> bytes_{};
};
