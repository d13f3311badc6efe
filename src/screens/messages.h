#pragma once

#include "console/window.h"

// The four result messages of a round, in the order of their table in messages.cpp.
enum class TRoundResult { PlayerBusted, PlayerWins, DealerWins, StandOff };

// Writes the message at its place beside the status line, in its colour; leaves the text
// LightGray.
void ShowResult(TWindow& window, TRoundResult kind);

// The two legend lines of the command keys, from LegendRow; leaves the text LightGray.
void ShowKeyLegend(TWindow& window);
