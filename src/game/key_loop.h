#pragma once

#include <functional>

#include "console/console.h"
#include "game/game_state.h"

// Seeds the generator when the player leaves the help screen: from the clock in the game.
using TSeeder = std::function<void(TRandom&)>;

// The whole program on a console: the help screen, start-up, the key loop, and at X the exit
// sequence. True when the player left with X; false when the keys ended first.
bool RunGame(TGameState& game, TConsole& console, const TSeeder& seed);
