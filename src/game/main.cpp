// The game: its arguments first (--help and --version work without a terminal), then the game on
// the real terminal.
#include <cstdio>
#include <string_view>
#include <vector>

#include "game/command_line.h"
#include "game/play.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const TCommandLine line = ReadCommandLine(arguments);
  if (!line.Play) {
    std::fputs(line.Out.c_str(), stdout);
    std::fputs(line.Err.c_str(), stderr);
    return line.Status;
  }
  return Play(line.Options);
}
