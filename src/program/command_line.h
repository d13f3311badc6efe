#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "program/play_options.h"
#include "terminal/platform.h"

// What the program does with its arguments: play, or print a text and end with a status.
struct TCommandLine {
  bool Play = true;
  std::string Out;  // for standard output
  std::string Err;  // for standard error
  int Status = 0;
  TPlayOptions Options;  // how to play
};

// An option of the command line, as a row of Options. One without a value prints its text; one
// with a value sets how the game is played from the argument after it.
struct TOption {
  std::string_view Short;  // "-h", or empty
  std::string_view Long;   // "--help"
  std::string_view Value;  // the value's name in the documents ("N"); empty: the option takes none
  std::string (*Text)();   // without a value: what it prints on standard output
  bool (*Take)(std::string_view value, TPlayOptions& options);  // with one: false for a bad value
};

// The game's options, which --help, README.md and the manual page name (`command_docs` checks).
extern const std::span<const TOption> Options;

// The arguments after the program's name, read left to right: the first one decides, but for an
// option with a value, which takes the argument after it and lets the reading go on. When none
// decides, the game is played.
TCommandLine ReadCommandLine(std::span<const std::string_view> arguments,
                             std::span<const TOption> options = Options);

// A seed written as a decimal number below 2^32, or nothing for any other text.
std::optional<std::uint32_t> ReadSeed(std::string_view text);

// The texts of --help, as the platform's build prints it (each platform's lines differ where
// the game does: job control, the documents shipped, the exit statuses), and of --version.
std::string UsageText(TPlatform platform = ThisPlatform);
std::string VersionLines();
