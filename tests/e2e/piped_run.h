#pragma once

#include <string>
#include <vector>

// What a program run without a terminal gave: its two outputs and its exit status (128 + the
// signal for a killed one).
struct TPipedRun {
  std::string Out;
  std::string Err;
  int Status = -1;
};

// Runs argv (its program a path) with standard input on /dev/null and its outputs into pipes, or
// its standard output into outputFile. For small texts: neither pipe fills while the other is read.
TPipedRun RunPiped(const std::vector<std::string>& argv, const char* outputFile = nullptr);
