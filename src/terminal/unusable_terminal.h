#pragma once

#include <string>
#include <string_view>

// Why a terminal cannot show the game.
enum class TTerminalProblem {
  None,
  TypeUnset,
  TypeUnknown,
  CannotPlaceCursor,
  CannotStart,
  OutOfMemory,  // curses could not be given the memory it asked for
};

// The line for standard error that names the problem and the way out; type is TERM's value, which
// it shows with a '?' for each control or format character and each byte outside well-formed UTF-8.
std::string ProblemMessage(TTerminalProblem problem, std::string_view type);

// Whether c is one of Unicode's format characters (general category Cf): invisible, yet a terminal
// may act on one (U+202E turns the text after it right to left), as on a control.
bool IsFormatCharacter(char32_t c);
// The line for standard error when memory ran out, at the start or later: a constant, as it is
// written where nothing more can be allocated.
constexpr std::string_view MemoryMessage =
    "blackjack: not enough memory; close other programs, or make the window smaller, and try "
    "again";
