// The measurements' baseline: the tests' build of the game with a presenter that repaints the
// whole window for every change.
#include <cstdio>
#include <optional>

#include "program/command_line.h"
#include "program/play.h"
#include "terminal/idle_marker.h"

int main(int argc, char** argv) {
  const std::optional<std::uint32_t> seed = argc == 2 ? ReadSeed(argv[1]) : std::nullopt;
  if (!seed) {
    std::fputs("usage: blackjack-repaint-every-change SEED (a decimal number below 2^32)\n",
               stderr);
    return 2;
  }
  return Play({.Seed = FixedSeed(*seed), .OnIdle = WriteIdleMarker, .RepaintEveryChange = true});
}
