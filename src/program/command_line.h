#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "program/play_options.h"

// What the program does with its arguments: play, or print a text and end with a status.
struct TCommandLine {
  bool Play = true;
  std::string Out;  // for standard output
  std::string Err;  // for standard error
  int Status = 0;
  TPlayOptions Options;  // how to play
};

// The arguments after the program's name, read left to right: the first one decides.
TCommandLine ReadCommandLine(std::span<const std::string_view> arguments);

// A seed written as a decimal number below 2^32, or nothing for any other text.
std::optional<std::uint32_t> ReadSeed(std::string_view text);

// The texts of --help and --version.
extern const std::string_view UsageText;
std::string VersionLines();
