#pragma once

#include "console/console.h"
#include "game/game_state.h"

// The four actions of a match. Each runs to its end and leaves the command flags set for the
// next key; none of them looks at a flag (the key loop does).

// A new match: both scores 0, the deck shuffled in its current order, the empty table.
void NewGame(TGameState& game, TConsole& console);
// A new round: two cards each, the dealer's second face down.
void Deal(TGameState& game, TConsole& console);
// One more card for the player; a hard total above 21 is a bust. A hand never takes a seventh
// card: six cards that are not bust end the player's hitting.
void Hit(TGameState& game, TConsole& console);
// The dealer's turn, the round's winner and its score.
void Stay(TGameState& game, TConsole& console);
