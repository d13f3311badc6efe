#pragma once

#include <optional>
#include <string_view>

#include "terminal/key_decoder.h"

// Where the key reader's bytes and its time come from: the terminal's standard input in the game,
// a script in tests.
class TTerminalInput {
 public:
  using TMillis = TKeyDecoder::TMillis;
  enum class TEvent {
    Bytes,        // bytes came
    Timeout,      // the time ran out first
    Interrupted,  // a signal came first
    End,          // there will be no more input
  };
  struct TWait {
    TEvent Event = TEvent::End;
    std::string_view Bytes{};  // valid until the next wait
  };

  virtual ~TTerminalInput() = default;
  // Waits for bytes, at most timeout milliseconds (without a timeout, for as long as it takes).
  virtual TWait Wait(std::optional<TMillis> timeout) = 0;
  // A monotonic clock in milliseconds.
  virtual TMillis Now() const = 0;
};
