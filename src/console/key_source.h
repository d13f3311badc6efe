#pragma once

#include <cstdint>
#include <optional>

// Where key codes come from: the terminal in the game, a script in tests. A key that types a
// character gives its code; a key without one gives 0 and then, on the next call, its PC extended
// code. No code means that there will be no more keys (the input has ended, or the program has
// been told to stop).
class TKeySource {
 public:
  virtual ~TKeySource() = default;
  virtual std::optional<std::uint8_t> ReadKeyCode() = 0;
};
