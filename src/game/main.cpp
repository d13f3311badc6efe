// The program's entry: the real terminal around the game.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <functional>

#include <string_view>
#include <vector>

#include "game/command_line.h"
#include "game/key_loop.h"
#include "terminal/terminal_console.h"

#ifdef BLACKJACK_TEST_BUILD
#include <cerrno>
#include <cstdlib>
#include <string>
#include "terminal/idle_marker.h"
#endif

namespace {

#ifdef BLACKJACK_TEST_BUILD
// The tests' build: seeded from its one argument, and it marks each wait for a key.

bool ParseSeed(int argc, char** argv, std::uint32_t& seed) {
  if (argc != 2) return false;
  const std::string text = argv[1];
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  errno = 0;
  const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
  if (errno != 0 || value > 0xFFFFFFFFull) return false;
  seed = static_cast<std::uint32_t>(value);
  return true;
}

void WriteIdleMarker() {
  std::fflush(stdout);
  [[maybe_unused]] auto written = write(STDOUT_FILENO, IdleMarker.data(), IdleMarker.size());
}
#endif

int Play(const TSeeder& seed, const std::function<void()>& onIdle) {
  TTerminalConsole terminal;
  if (!terminal.Open()) {
    std::fprintf(stderr, "%s\n", terminal.ProblemMessage().c_str());
    return 1;
  }
  if (onIdle) terminal.Keys().OnIdle(onIdle);
#ifdef BLACKJACK_REPAINT_EVERY_CHANGE
  terminal.Presenter().RepaintEveryChange();
#endif
  TGameState game;
  return terminal.Finish(RunGame(game, terminal.Console(), seed));
}

}  // namespace

int main(int argc, char** argv) {
  TSeeder seed = SeedRandomFromClock;
  std::function<void()> onIdle;
#ifdef BLACKJACK_TEST_BUILD
  std::uint32_t fixedSeed = 0;
  if (!ParseSeed(argc, argv, fixedSeed)) {
    std::fputs("usage: blackjack-seeded SEED (a decimal number below 2^32)\n", stderr);
    return 2;
  }
  seed = [fixedSeed](TRandom& random) { random.Seed(fixedSeed); };
  onIdle = WriteIdleMarker;
#else
  // Read before anything looks at the terminal: --help and --version work without one.
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const TCommandLine line = ReadCommandLine(arguments);
  if (!line.Play) {
    std::fputs(line.Out.c_str(), stdout);
    std::fputs(line.Err.c_str(), stderr);
    return line.Status;
  }
#endif
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fputs("blackjack: standard input and output must be a terminal\n", stderr);
    return 1;
  }
  try {
    return Play(seed, onIdle);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "blackjack: %s\n", error.what());
    return 1;
  }
}
