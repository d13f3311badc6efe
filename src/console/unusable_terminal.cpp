/*
 * Turns a terminal problem into one line for the user: what is wrong, then what to do about it.
 * ProblemMessage looks the problem up in a table and puts the cleaned terminal type into the text
 * where the entry has a place for it.
 */
#include "console/unusable_terminal.h"

namespace {

struct TProblemText {
  TTerminalProblem problem;
  std::string_view text;  // {} stands for the terminal's type
  std::string_view wayOut;
};

constexpr std::string_view SetType =
    "set TERM to your terminal's type (for example TERM=xterm-256color)";

constexpr TProblemText ProblemTexts[] = {
    {TTerminalProblem::TypeUnset, "TERM is not set or is empty, so the terminal's type is unknown",
     SetType},
    {TTerminalProblem::TypeUnknown, "the terminal type '{}' is unknown (it has no terminfo entry)",
     SetType},
    {TTerminalProblem::CannotPlaceCursor, "the terminal type '{}' cannot place the cursor",
     SetType},
    {TTerminalProblem::CannotStart, "the terminal of type '{}' cannot be started", SetType},
    {TTerminalProblem::OutOfMemory, "not enough memory to start",
     "close other programs, or make the window smaller, and try again"},
};

// TERM comes from outside: its control bytes are not sent on to the terminal.
std::string Printable(std::string_view text) {
  std::string shown(text);
  for (char& c : shown) {
    // Without the cast, bytes from 128 up would be negative where char is signed, and would be
    // replaced too.
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
  }
  return shown;
}

}  // namespace

std::string ProblemMessage(TTerminalProblem problem, std::string_view type) {
  for (const TProblemText& entry : ProblemTexts) {
    if (entry.problem != problem) continue;
    std::string message =
        "blackjack: " + std::string(entry.text) + "; " + std::string(entry.wayOut);
    // Searched once, before the type goes in, so a type that itself contains {} is not expanded
    // again.
    if (const auto at = message.find("{}"); at != std::string::npos) {
      message.replace(at, 2, Printable(type));
    }
    return message;
  }
  // A problem without a table entry, such as None, gives an empty message.
  return {};
}
