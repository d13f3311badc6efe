#pragma once

#include <cstdint>
#include <random>

// The game's pseudo-random generator: MT19937, seeded the standard way.
class TRandom {
 public:
  void Seed(std::uint32_t seed) { generator_.seed(seed); }
  // n > 0: (x * n) >> 32 with x the generator's next 32-bit output.
  std::uint32_t RandomBelow(std::uint32_t n) {
    return static_cast<std::uint32_t>((std::uint64_t{generator_()} * n) >> 32);
  }

 private:
  std::mt19937 generator_;
};

// Seeds the generator from the monotonic clock's milliseconds, truncated to 32 bits.
void SeedRandomFromClock(TRandom& random);
