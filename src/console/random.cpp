#include "console/random.h"

#include <chrono>

std::uint32_t MillisecondTicks() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void SeedRandomFromClock(TRandom& random) {
  random.Seed(MillisecondTicks());
}
