// The seeded game for the real terminals: as blackjack-seeded, and each wait for a key is an
// event too, since a terminal emulator swallows the idle marker.
#include <cstdio>
#include <optional>

#include "program/command_line.h"
#include "program/play.h"
#include "terminal/idle_marker.h"
#include "terminals/events.h"

int main(int argc, char** argv) {
  const std::optional<std::uint32_t> seed = argc == 2 ? ReadSeed(argv[1]) : std::nullopt;
  if (!seed) {
    std::fputs("usage: marked_game SEED\n", stderr);
    return 2;
  }
  SendEvent("start game");
  const int status = Play({.Seed = FixedSeed(*seed), .OnIdle = [] {
                             WriteIdleMarker();
                             SendEvent("idle");
                           }});
  SendEvent("end");
  return status;
}
