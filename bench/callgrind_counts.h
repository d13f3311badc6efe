#pragma once

#include <string>
#include <vector>

// Instructions that the program executes between two waits for a key, counted by callgrind:
// the same on every run, unlike a time.

// argv run under callgrind, which writes a profile part each time the program enters
// waitFunction (a pattern of function names), into outPrefix.1, outPrefix.2 and so on.
std::vector<std::string> UnderCallgrind(const std::string& outPrefix,
                                        const std::string& waitFunction,
                                        const std::vector<std::string>& argv);

// The instructions of each part written by UnderCallgrind, in order: element 0 is the work from
// the start to the first wait, element i the work between waits i and i + 1.
std::vector<double> InstructionsBetweenWaits(const std::string& outPrefix);

// Whether a program of this name is on the PATH.
bool OnPath(const std::string& name);
