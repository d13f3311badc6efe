#include "program/command_line.h"

#include <array>
#include <charconv>

#include "game/version.h"

const std::string_view UsageText =
    "Usage: blackjack [-h | --help | --version]\n"
    "\n"
    "A one-player game of Blackjack against a computer dealer, in the terminal.\n"
    "A Blackjack is two aces; the dealer stands on a soft 17; a hand holds six cards\n"
    "at most. No bets: the game counts the rounds that each side wins.\n"
    "\n"
    "Keys (letters in either case):\n"
    "  Enter   start, on the help screen\n"
    "  N       new match: both scores back to 0, the deck shuffled\n"
    "  D       deal a round (when no round is under way)\n"
    "  H       hit: one more card (in your turn)\n"
    "  S       stay: the dealer plays and the round is decided (in your turn)\n"
    "  X       leave the game\n"
    "  Ctrl+Z  suspend the game; 'fg' resumes it\n"
    "Some function and cursor keys act as letters (Up hits, Delete stays, F10 deals):\n"
    "see blackjack(6) for the list.\n"
    "\n"
    "The game needs a terminal window of at least 78 columns by 28 rows.\n"
    "NO_COLOR set to a non-empty value turns the colours off.\n"
    "\n"
    "Options:\n"
    "  -h, --help     print this help and exit\n"
    "      --version  print the version and exit\n"
    "\n"
    "Exit status: 0 after X; 1 when the terminal cannot be used or goes away (or\n"
    "this text cannot be written); 2 on a bad argument; 128+n after signal n.\n";

std::string VersionLines() {
  return "blackjack " + std::string(ProjectVersion) + "\n" + std::string(VersionText) + "\n";
}

namespace {

struct TOption {
  std::string_view Name;
  bool Version;
};
constexpr std::array<TOption, 3> Options = {{
    {"--help", false},
    {"-h", false},
    {"--version", true},
}};

}  // namespace

TCommandLine ReadCommandLine(std::span<const std::string_view> arguments) {
  if (arguments.empty()) return {};
  const std::string_view first = arguments.front();
  for (const TOption& option : Options) {
    if (first == option.Name) {
      return {false, option.Version ? VersionLines() : std::string(UsageText), "", 0, {}};
    }
  }
  // An option starts with '-'; anything else is an argument the game takes none of.
  const std::string problem = first.starts_with('-') ? "unknown option" : "unexpected argument";
  return {false,
          "",
          "blackjack: " + problem + " '" + std::string(first) + "'; try 'blackjack --help'\n",
          2,
          {}};
}

std::optional<std::uint32_t> ReadSeed(std::string_view text) {
  std::uint32_t seed = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, seed);
  if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
  return seed;
}
