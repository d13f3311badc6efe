#pragma once

#include <string>
#include <vector>

// The program's write calls to the terminal, counted by strace.

// argv run under strace, which logs every write call into logPath.
std::vector<std::string> UnderStrace(const std::string& logPath,
                                     const std::vector<std::string>& argv);

// The write calls to standard output between two idle markers, read from a log of UnderStrace:
// element 0 counts those before the first marker, element i those between markers i and i + 1.
// The markers' own writes are not counted; nor are the writes after the last marker.
std::vector<double> WritesBetweenMarkers(const std::string& logPath);
