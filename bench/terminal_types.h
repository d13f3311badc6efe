#pragma once

#include <string>
#include <vector>

#include "script_run.h"

// The bytes of a round on each terminal type, and the fewest found for the same screens.

// The fewest bytes found for each key of a run, or an empty list where the search's bytes did
// not redraw the run's screens.
std::vector<double> FewestBytesPerKey(const TScriptRun& run, const TPtySession::TOptions& options);

// Prints the table: the game (and an earlier build, where before is not empty) on
// xterm-256color, screen-256color, xterm and linux.
bool PrintTerminalTypes(const std::vector<std::string>& game,
                        const std::vector<std::string>& before, const std::string& keys,
                        int rounds);
