#pragma once

#include <cstdint>

// The table's fixed places, as the window's columns and rows (both counted from 1). Every
// screen and action that writes at a place of its own takes it from here.

// Each side's status line: its label at column 1, the hand's value and the game score.
constexpr std::uint8_t DealerStatusRow = 3;
constexpr std::uint8_t PlayerStatusRow = 15;
constexpr std::uint8_t ValueColumn = 9;
constexpr std::uint8_t ScoreColumn = 25;
// A round's result stands on a status line from here to the window's edge.
constexpr std::uint8_t MessageColumn = 50;

// Each side's card boxes: the first box's top left corner, and the step to the next box.
constexpr std::uint8_t DealerCardsTop = 5;
constexpr std::uint8_t PlayerCardsTop = 17;
constexpr std::uint8_t CardsFirstColumn = 2;
constexpr std::uint8_t CardWidth = 11;
constexpr std::uint8_t CardHeight = 9;
constexpr std::uint8_t CardStep = CardWidth + 2;  // two blank columns between boxes

// The two legend lines of the command keys.
constexpr std::uint8_t LegendRow = 27;
