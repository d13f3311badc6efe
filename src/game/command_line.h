#pragma once

#include <span>
#include <string>
#include <string_view>

// What the program does with its arguments: play, or print a text and end with a status.
struct TCommandLine {
  bool Play = true;
  std::string Out;  // for standard output
  std::string Err;  // for standard error
  int Status = 0;
};

// The arguments after the program's name, read left to right: the first one decides.
TCommandLine ReadCommandLine(std::span<const std::string_view> arguments);

// The texts of --help and --version.
extern const std::string_view UsageText;
std::string VersionLines();
