// How many bytes the real game sends to an xterm-256color terminal of 80x28 for each step of a
// round. Measurements only.
#include <cstdio>
#include <string>

#include "console/idle_marker.h"
#include "e2e/pty_session.h"

int main() {
  PtySession game({BuiltProgram("blackjack-seeded"), "20220901"}, {});
  if (!game.WaitIdle()) return 1;
  std::printf("%-32s %6zu bytes\n", "start and the help screen", game.Output().size());
  const struct {
    const char* step;
    const char* key;
  } steps[] = {{"Enter: the empty table", "\r"}, {"D: a deal", "d"}, {"S: the dealer's play", "s"},
               {"D: the next deal", "d"},        {"H: a hit", "h"},  {"a dropped key", "z"},
               {"N: a new match", "n"}};
  for (const auto& step : steps) {
    const std::size_t before = game.Output().size();
    game.Send(step.key);
    if (!game.WaitIdle()) return 1;
    std::printf("%-32s %6zu bytes   player: %s\n", step.step,
                game.Output().size() - before - IdleMarker.size(), game.Row(15).c_str());
  }
  game.Send("x");
  return game.WaitExit() == 0 ? 0 : 1;
}
