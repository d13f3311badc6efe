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

// The line for standard error that names the problem and the way out; type is TERM's value.
std::string ProblemMessage(TTerminalProblem problem, std::string_view type);

// The line for standard error when memory ran out, at the start or later: a constant, as it is
// written where nothing more can be allocated.
constexpr std::string_view MemoryMessage =
    "blackjack: not enough memory; close other programs, or make the window smaller, and try "
    "again";
