/*
 * Builds the command line that runs a program under callgrind and reads the instruction totals
 * back from the profile parts on disk. The two halves meet in the file names made from outPrefix,
 * so the command must have run before the counts are read. A separate lookup tells whether a tool
 * can be started by name.
 */
#include "callgrind_counts.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

std::vector<std::string> UnderCallgrind(const std::string& outPrefix,
                                        const std::string& waitFunction,
                                        const std::vector<std::string>& argv) {
  // valgrind's own messages go to a file: on the terminal they would count as the program's.
  std::vector<std::string> traced = {"/usr/bin/env",
                                     "valgrind",
                                     "--tool=callgrind",
                                     "--dump-before=" + waitFunction,
                                     "--callgrind-out-file=" + outPrefix,
                                     "--log-file=" + outPrefix + ".log"};
  traced.insert(traced.end(), argv.begin(), argv.end());
  return traced;
}

std::vector<double> InstructionsBetweenWaits(const std::string& outPrefix) {
  std::vector<double> counts;
  // Parts are numbered from 1, so the first missing file ends the list, as does a part without a
  // totals line.
  for (int part = 1;; ++part) {
    std::ifstream profile(outPrefix + "." + std::to_string(part));
    if (!profile) break;
    double total = -1;
    for (std::string line; std::getline(profile, line);) {
      // strtod starts after the 8 characters of the prefix and stops at a space: "totals: 1234 56"
      // gives 1234.
      if (line.rfind("totals: ", 0) == 0) total = std::strtod(line.c_str() + 8, nullptr);
    }
    if (total < 0) break;
    counts.push_back(total);
  }
  return counts;
}

bool OnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path != nullptr ? path : "/usr/bin:/bin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    folder.append("/").append(name);
    if (access(folder.c_str(), X_OK) == 0) return true;
  }
  return false;
}
