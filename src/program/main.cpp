// The game: its arguments first (--help and --version work without a terminal), then the game on
// the real terminal.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "program/command_line.h"
#include "program/play.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const TCommandLine line = ReadCommandLine(arguments);
  if (!line.Play) {
    std::fputs(line.Out.c_str(), stdout);
    std::fputs(line.Err.c_str(), stderr);
    // A help that never arrived (a full disk, a closed pipe) is not a success.
    if (std::fflush(stdout) != 0) {
      std::fprintf(stderr, "blackjack: cannot write to standard output: %s\n",
                   std::strerror(errno));
      return 1;
    }
    return line.Status;
  }
  return Play(line.Options);
}
