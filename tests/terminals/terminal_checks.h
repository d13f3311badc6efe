#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "terminals/emulator_run.h"
#include "terminals/window_picture.h"

// What the tests in real terminals check, shared by every kind of window they drive: the golden
// screens as cells, the key table as xdotool types it, and the probe's codes for a key.

constexpr int GameColumns = 78;
constexpr int GameRows = 28;
constexpr int PaintMilliseconds = 10000;

// The golden file's section of backgrounds, or its text as ink: each non-blank cell's text colour.
struct TGoldenCells {
  std::vector<std::string> Backgrounds;
  std::vector<std::string> Ink;
};
TGoldenCells ReadGoldenCells(const std::string& name);
// Cells all of one background and one ink.
TGoldenCells Uniform(char background, char ink);

// The small window that the tests shrink to: the notice, black, fills it.
constexpr int SmallColumns = 60;
constexpr int SmallRows = 20;
// The notice's cells: black in the small window, and nothing said of the rest, which is the
// terminal's own once the window is smaller (a scrollbar, say).
TGoldenCells NoticeCells();
// The keys from the help screen to the golden round's end in the second game that a window runs
// (seed 8678211): sixteen new matches, each a shuffle, then a deal that the stay decides.
std::string RoundEndKeys();
// Makes the window of columns by rows cells the small one; its size in pixels before, to go back
// to.
std::optional<std::pair<int, int>> ShrinkToSmall(TEmulatorRun& run, const TCellGrid& grid,
                                                 int columns, int rows);

// The window's picture, taken again until its cells are the ones wanted (the terminal paints
// after it reads), or what differs in the last one when they are not in time.
testing::AssertionResult Shows(TEmulatorRun& run, const TCalibration& calibration,
                               const std::string& golden, const TGoldenCells& want);
// The probe's colour screen read from the window: where the cells are, and the palette.
std::optional<TCalibration> CalibrateOnColours(TEmulatorRun& run);

// A key of the game's key table: its name, the letter it acts as, and how xdotool types it.
struct TTableKey {
  std::string Name;
  char Letter;
  std::string Typed;
};
// The letters in both cases, and the keys that act as letters as the README lists them.
std::vector<TTableKey> TableKeys();
// Whether the codes are what the key's letter takes: the letter itself, or 0 and a second code
// that is the letter's.
bool ActsAs(const std::vector<int>& codes, char letter);
// The codes that the probe read for a key, up to the full stop typed after it.
std::optional<std::vector<int>> ProbeCodes(TEmulatorRun& run, const std::string& typed);
// Codes as "[0 78]".
std::string Listed(const std::vector<int>& codes);
