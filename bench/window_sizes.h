#pragma once

#include <string>
#include <vector>

// What the start and each kind of key cost at three window sizes: the game draws the same
// table at any size, so its cost should not grow with the window.

struct TSizedProgram {
  const char* Name;
  std::vector<std::string> Argv;
};

// Prints the table; `folder` takes callgrind's files. False when a run did not finish.
bool PrintWindowSizes(const std::vector<TSizedProgram>& programs, const std::string& folder);
