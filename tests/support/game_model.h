#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "console/console.h"
#include "game/game_state.h"
#include "support/scripted_keys.h"

// The command flags as "DHS", with "-" for each one that is false.
std::string FlagsOf(const TGameState& game);

// The game on a window model: the console that the program hands the game, in memory, with
// scripted keys. The tests, the benchmarks and the screenshot tool all play on it. The console
// refers to the members, so a model is neither copied nor moved.
struct TGameModel {
  explicit TGameModel(TScriptedKeys script = {}, int columns = 78, int rows = 28);
  TGameModel(const TGameModel&) = delete;
  TGameModel& operator=(const TGameModel&) = delete;

  // The whole program, from the help screen until the keys end or X; the generator is seeded as
  // the player leaves the help screen. True when X ended it.
  bool Play(std::uint32_t seed);
  // A match ready to deal, as the help screen leaves it, without the help screen.
  void StartMatch(std::uint32_t seed);
  // Puts these cards at the next positions of the deck, from the one after LastDealt.
  void Rig(const std::vector<const char*>& cards);
  // The slot's card and whether it lies face up.
  std::string SlotName(const TCards& hand, std::size_t slot) const;
  std::string Flags() const { return FlagsOf(Game); }

  TWindow Window;
  TScriptedKeys Keys;
  TRandom Random;
  TConsole Console{Window, Keys, Random};
  TGameState Game;
};
