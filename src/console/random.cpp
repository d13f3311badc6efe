/*
 * A start at another millisecond normally gives another sequence of numbers.
 */
#include "console/random.h"

#include "console/clock.h"

void SeedRandomFromClock(TRandom& random) {
  random.Seed(static_cast<std::uint32_t>(MonotonicMillis()));  // truncated to 32 bits
}
