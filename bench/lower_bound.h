#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The fewest bytes found (FewestBytes) for each screen of a program's run, beside its own: the
// program's bytes are fed into one terminal in memory to give the screens, the search's bytes
// into another, which must show the same screen after each step.
struct TLowerBound {
  std::vector<std::size_t> Bytes;  // per step
  bool Replayed = false;           // the search's bytes redrew every screen
};

// start: the bytes up to the first screen, which both terminals get; steps: the bytes of each
// step after it.
TLowerBound LowerBound(const std::string& start, const std::vector<std::string>& steps, int columns,
                       int rows);
