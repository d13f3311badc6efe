#pragma once

#include "program/play_options.h"

// The game on the real terminal, which standard input and output must be; the program's exit
// status. What goes wrong is told on standard error.
int Play(const TPlayOptions& options);
