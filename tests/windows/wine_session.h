#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console/console.h"
#include "e2e/pty_session.h"
#include "game/game_state.h"
#include "support/scripted_keys.h"

// What the end-to-end tests under wine share: a program of the Windows build started through
// scripts/wine-run (the build folder's prefix, the warm server), the waits on wine's console,
// and the screen read back as the Linux build's tests read theirs.
//
// How wine differs from Windows here: wine's console (conhost) turns the programs' cells into
// sequences for the pseudo-terminal and the terminal's key sequences into key records, so both
// the screen and the keys pass through wine's own translation. The idle marker, which a cell
// cannot carry, goes through standard error (a pipe here) and on to the harness's terminal.

// The Windows build's tests skip themselves unless the Windows build's CTest runs them.
// NOLINTNEXTLINE(readability-identifier-naming): a test suite, named as its tests are
class Wine : public testing::Test {
 protected:
  void SetUp() override;
};

// argv that runs program (blackjack-seeded.exe, terminal_probe.exe) of the Windows build under
// wine, its standard error sent on to the terminal, where the harness finds the idle markers.
std::vector<std::string> UnderWine(const std::string& program,
                                   const std::vector<std::string>& arguments);
// The same with a shell command around the program: "$@" is the program and its arguments.
std::vector<std::string> UnderWineIn(const std::string& shell, const std::string& program,
                                     const std::vector<std::string>& arguments);

// Wine's console writes the screen on its own time: after the marker, what it still sends.
bool Settled(TPtySession& terminal, int timeoutMillis = 20000);
// Each key after the program has finished with the one before: byte by byte, or each sequence
// whole.
void TypeKeys(TPtySession& terminal, const std::string& keys);
void SendKeys(TPtySession& terminal, const std::vector<std::string>& keys);

// The program's exit status, once wine's console has written its last (it does so on its own
// time, after the program's end).
int WaitEnded(TPtySession& terminal);

// The screen that the window model shows after the same keys from the same seed.
struct TModelRun {
  TModelRun(const std::string& typed, std::uint32_t seed, int columns = 80, int rows = 28);
  TWindow Window;
  TScriptedKeys Keys;
  TRandom Random;
  TConsole Console{Window, Keys, Random};
  TGameState Game;
};

// Every cell's character and colours against the model's; wine's default colours are those of
// attribute 07.
testing::AssertionResult SameScreen(const TPtySession& terminal, const TWindow& model);
// The terminal's cells as a golden screen's sections of text, text colours and backgrounds
// (support/golden.h), for CellsMatchGolden.
std::string GoldenCells(const TPtySession& terminal, int columns, int rows);
