/*
 * Wraps a command line so that strace logs its writes, then cuts that log at the idle markers to
 * get counts.
 */
#include "strace_writes.h"

#include <fstream>

std::vector<std::string> UnderStrace(const std::string& logPath,
                                     const std::vector<std::string>& argv) {
  std::vector<std::string> traced = {"/usr/bin/env", "strace", "-f",   "-e",
                                     "trace=write",  "-o",     logPath};
  traced.insert(traced.end(), argv.begin(), argv.end());
  return traced;
}

std::vector<double> WritesBetweenMarkers(const std::string& logPath) {
  std::ifstream log(logPath);
  std::vector<double> counts;
  double writes = 0;
  for (std::string line; std::getline(log, line);) {
    // Following child processes can put a process id before the call, hence a search within the
    // line.
    if (line.find("write(1, ") == std::string::npos) continue;
    // strace shows the marker's bytes as text, its escape as \33 and its bell as \7.
    if (line.find("blackjack-idle") != std::string::npos) {
      // Write, write, marker, write, marker gives 2, 1.
      counts.push_back(writes);
      writes = 0;
    } else {
      ++writes;
    }
  }
  return counts;
}
