// The tests' build of the game: seeded from its one argument, and it marks each wait for a key.
#include <cstdio>
#include <optional>

#include "program/command_line.h"
#include "program/play.h"
#include "terminal/idle_marker.h"

int main(int argc, char** argv) {
  const std::optional<std::uint32_t> seed = argc == 2 ? ReadSeed(argv[1]) : std::nullopt;
  if (!seed) {
    std::fputs("usage: blackjack-seeded SEED (a decimal number below 2^32)\n", stderr);
    return 2;
  }
  return Play({.Seed = FixedSeed(*seed), .OnIdle = WriteIdleMarker});
}
