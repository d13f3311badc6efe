/*
 * Turns the program's arguments into one TCommandLine and builds the texts that help and version
 * print. ReadCommandLine looks each argument up in a table of options: a row without a value name
 * ends the reading with that row's text, a row with one stores the next argument in the play
 * options, and a failure leaves through Wrong with status 2. Nothing here writes to a stream or
 * exits; the caller prints Out and Err and returns Status. UsageText joins shared lines with those
 * that LinesOf picks for the platform.
 */
#include "program/command_line.h"

#include <charconv>

#include "game/version.h"

namespace {

// The lines of --help that differ from platform to platform; the rest is the same on each.
struct TPlatformLines {
  TPlatform Platform;
  std::string_view Game;      // what the game is, and where it is played
  std::string_view OwnKeys;   // the platform's own keys, after X
  std::string_view KeyList;   // where the keys that act as letters are told
  std::string_view Window;    // the window that the game needs
  std::string_view Statuses;  // the exit statuses
};

// UsageText joins these texts with nothing between them, so a text that isn't empty must end in
// its own newline, and an empty one (OwnKeys on Windows) leaves no blank line.
constexpr TPlatformLines PlatformLines[] = {
    {TPlatform::Posix,
     "A one-player game of Blackjack against a computer dealer, in the terminal.\n",
     "  Ctrl+Z  suspend the game; 'fg' resumes it\n", "see blackjack(6) for the list.\n",
     "The game needs a terminal window of at least 78 columns by 28 rows.\n",
     "Exit status: 0 after X; 1 when the terminal cannot be used or goes away (or\n"
     "this text cannot be written); 2 on a bad argument; 128+n after signal n.\n"},
    // No job control and no manual page there (the zip holds README.txt), and control events in
    // place of signals, with the statuses that StopStatus gives them.
    {TPlatform::Windows,
     "A one-player game of Blackjack against a computer dealer, in a console window.\n", "",
     "see README.txt, beside blackjack.exe.\n",
     "The game needs a console window of at least 78 columns by 28 rows.\n",
     "Exit status: 0 after X; 1 without a console (output on a file or a pipe), when\n"
     "it cannot be used or when its window is closed (or this text cannot be written);\n"
     "2 on a bad argument; 130 after Ctrl+Break; 143 after a logoff or a shutdown.\n"},
};

const TPlatformLines& LinesOf(TPlatform platform) {
  for (const TPlatformLines& lines : PlatformLines) {
    if (lines.Platform == platform) return lines;
  }
  // A platform without a row gets the first one, so the POSIX row has to stay at the top.
  return PlatformLines[0];
}

}  // namespace

std::string UsageText(TPlatform platform) {
  const TPlatformLines& lines = LinesOf(platform);
  const std::string_view parts[] = {
      "Usage: blackjack [-h | --help | --version]\n\n",
      lines.Game,
      "A Blackjack is two aces; the dealer stands on a soft 17; a hand holds six cards\n"
      "at most. No bets: the game counts the rounds that each side wins.\n"
      "\n"
      "Keys (letters in either case):\n"
      "  Enter   start, on the help screen\n"
      "  N       new match: both scores back to 0, the deck shuffled\n"
      "  D       deal a round (when no round is under way)\n"
      "  H       hit: one more card (in your turn)\n"
      "  S       stay: the dealer plays and the round is decided (in your turn)\n"
      "  X       leave the game\n",
      lines.OwnKeys,
      "Some function and cursor keys act as letters (Up hits, Delete stays, F10 deals):\n",
      lines.KeyList,
      "\n",
      lines.Window,
      "NO_COLOR set to a non-empty value turns the colours off.\n"
      "\n"
      "Options:\n"
      "  -h, --help     print this help and exit\n"
      "      --version  print the version and exit\n"
      "\n",
      lines.Statuses,
  };
  std::string text;
  for (const std::string_view part : parts) text += part;
  return text;
}

std::string VersionLines() {
  return "blackjack " + std::string(ProjectVersion) + "\n" + std::string(VersionText) + "\n";
}

namespace {

// The lambda is needed because UsageText has a parameter: its default argument is no part of its
// type, so it can't itself be a Text pointer. Take may be null here since it is called only where
// Value is not empty.
constexpr TOption OptionRows[] = {
    {"-h", "--help", "", [] { return UsageText(); }, nullptr},
    {"", "--version", "", VersionLines, nullptr},
};

const TOption* FindOption(std::span<const TOption> options, std::string_view name) {
  for (const TOption& option : options) {
    // Without the check for an empty Short, an empty argument would equal the Short of --version
    // and print the version.
    if (name == option.Long || (!option.Short.empty() && name == option.Short)) return &option;
  }
  return nullptr;
}

TCommandLine Wrong(const std::string& what) {
  return {false, "", "blackjack: " + what + "; try 'blackjack --help'\n", 2, {}};
}

std::string Quoted(std::string_view text) {
  return std::string("'").append(text).append("'");
}

}  // namespace

const std::span<const TOption> Options = OptionRows;

TCommandLine ReadCommandLine(std::span<const std::string_view> arguments,
                             std::span<const TOption> options) {
  TCommandLine line;
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    const std::string_view argument = arguments[at];
    const TOption* option = FindOption(options, argument);
    // An option starts with '-'; anything else is an argument the game takes none of.
    if (option == nullptr) {
      return Wrong((argument.starts_with('-') ? "unknown option " : "unexpected argument ") +
                   Quoted(argument));
    }
    // The default play options go back here, so what earlier options set is dropped: nothing will
    // be played.
    if (option->Value.empty()) return {false, option->Text(), "", 0, {}};
    // Steps onto the value, and the loop's own increment then steps past it. With the option last,
    // at index 0 of 1, at becomes 1, the size, and there is no value to read.
    if (++at == arguments.size()) return Wrong("option " + Quoted(argument) + " needs a value");
    if (!option->Take(arguments[at], line.Options)) {
      return Wrong("bad value " + Quoted(arguments[at]) + " for option " + Quoted(argument));
    }
  }
  return line;
}

std::optional<std::uint32_t> ReadSeed(std::string_view text) {
  std::uint32_t seed = 0;
  const char* end = text.data() + text.size();
  // from_chars skips no blanks and takes no '+', nor a '-' for an unsigned type. "12a" stops at
  // the 'a', short of end; "4294967296" reports out of range.
  const auto [stop, error] = std::from_chars(text.data(), end, seed);
  if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
  return seed;
}
