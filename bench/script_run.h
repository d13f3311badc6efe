#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "e2e/pty_session.h"

// One program in a pseudo-terminal (80x28 xterm-256color unless told), timed from the outside.

// A key of the script and what the program did for it: the time from writing the key to the
// arrival of the next idle marker, and the bytes it sent in between (the marker not counted).
struct TKeySample {
  char Key = 0;
  double Millis = 0;
  std::size_t Bytes = 0;
  std::string Output;  // those bytes
};

struct TScriptRun {
  bool Ok = false;
  std::size_t StartBytes = 0;    // start to the finished help screen
  std::string StartOutput;       // those bytes
  std::vector<TKeySample> Keys;  // every key of the script but the last, which ends the program
  long PeakKilobytes = 0;
};

// The fixed script: Enter on the help screen, `rounds` times D, H, S, then X.
std::string ScriptKeys(int rounds);

// Plays keys, each once the program waits for one; the last key must end the program. The
// program is argv, which may start with a tool that runs it (then waitMillis should be longer).
TScriptRun RunScript(const std::vector<std::string>& argv, const std::string& keys,
                     int waitMillis = 10000, const TPtySession::TOptions& options = {});

// Milliseconds from starting the program to its first idle marker; negative on a failure.
double MillisToFirstIdle(const std::vector<std::string>& argv,
                         const TPtySession::TOptions& options = {});

// The rows of the screen that the program shows when it first waits for a key.
std::vector<std::string> FirstScreenRows(const std::vector<std::string>& argv);

// Each key's bytes, as numbers to summarise.
std::vector<double> BytesPerKey(const std::vector<TKeySample>& keys);

// The sum over the rounds' keys (every key after the first, Enter) divided by the rounds.
double PerRound(const std::vector<double>& perKey, int rounds);
