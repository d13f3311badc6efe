#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "game/game_state.h"
#include "support/card_names.h"
#include "support/scripted_keys.h"

// The command flags as "DHS", with "-" for each one that is false.
std::string FlagsOf(const TGameState& game);

// A match on a 78x28 window model, with the help screen behind it and the deck rigged at will.
class GameTable : public testing::Test {
 protected:
  GameTable();

  // Puts these cards at the next positions of the deck, from the one after LastDealt.
  void Rig(const std::vector<const char*>& cards);
  // The slot's card and whether it lies face up.
  std::string SlotName(const TCards& hand, std::size_t slot) const;

  TWindow window{78, 28};
  ScriptedKeys keys;
  TRandom random;
  TConsole console{window, keys, random};
  TGameState game;
};
