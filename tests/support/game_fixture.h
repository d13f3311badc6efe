#pragma once

#include <gtest/gtest.h>

#include "support/game_model.h"

// A match on a 78x28 window model, with the help screen behind it and the deck rigged at will.
class GameTable : public testing::Test, public GameModel {
 protected:
  GameTable() { StartMatch(2024); }
};
