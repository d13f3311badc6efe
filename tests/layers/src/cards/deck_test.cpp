// A test may use its support and the generator, not the game above it.
#include <gtest/gtest.h>

#include "console/random.h"
#include "game/actions.h"
#include "support/card_names.h"
