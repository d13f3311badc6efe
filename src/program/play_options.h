#pragma once

#include <cstdint>
#include <functional>

#include "console/random.h"
#include "game/key_loop.h"

// How the game is played on the real terminal.
struct TPlayOptions {
  TSeeder Seed = SeedRandomFromClock;
  // Called each time the keys are waited for (the tests' marker).
  std::function<void()> OnIdle;
  // Every change drawn as a whole new screen: the measurements' baseline.
  bool RepaintEveryChange = false;
};

// A seeder that gives the generator the same seed every time.
inline TSeeder FixedSeed(std::uint32_t seed) {
  return [seed](TRandom& random) { random.Seed(seed); };
}
