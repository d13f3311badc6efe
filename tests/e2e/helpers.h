#pragma once

#include <termios.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/pty_session.h"

// What the end-to-end tests share: the programs they start, keys typed one at a time, the
// screen as rows, a job's stop, a count in the output, the terminal's modes.

constexpr const char* HitEnter = "Hit ENTER to start the game...";
constexpr const char* Legend = "To play the game, push one of the following keyboard keys:";

// The tests' game, blackjack-seeded, from a seed.
TPtySession Game(const TPtySession::TOptions& options = {}, const std::string& seed = "3");
// The terminal layer's test program in one of its modes.
TPtySession Probe(const char* mode, const TPtySession::TOptions& options = {});

// Each key once the program has finished with the one before.
void TypeKeys(TPtySession& terminal, const std::vector<std::string>& keys);
// The same for keys of one byte each: "\rdhs".
void TypeBytes(TPtySession& terminal, std::string_view keys);

// The screen's first rows, trailing blanks removed.
std::vector<std::string> Rows(const TPtySession& terminal, int rows = 28);
// Whether the job stops (and its shell takes the terminal back) within 10 s.
bool WaitForStop(TPtySession& terminal);
// How often what occurs in text from from on.
std::size_t Count(const std::string& text, const std::string& what, std::size_t from = 0);
// Whether the terminal's modes are a shell's: lines, with echo.
bool Cooked(const termios& modes);

// A way for the program to end: a signal (0: none, the player's X).
struct TEnding {
  const char* Name;
  int Signal;
};
