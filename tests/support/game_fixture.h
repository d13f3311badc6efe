#pragma once

#include <gtest/gtest.h>

#include "support/game_model.h"

// A match on a 78x28 window model, with the help screen behind it and the deck rigged at will.
// NOLINTNEXTLINE(readability-identifier-naming): a test suite, named as its tests are
class GameTable : public testing::Test, public TGameModel {
 protected:
  GameTable() { StartMatch(2024); }
};
