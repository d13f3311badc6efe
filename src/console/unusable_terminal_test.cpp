/*
 * Compares whole messages, so the wording, the place of the type and the advice are all fixed
 * here.
 */
#include "console/unusable_terminal.h"

#include <gtest/gtest.h>

namespace {

TEST(ProblemMessage, NamesTheTypeWithoutItsControlBytes) {
  // The literal is split after \x07 because the b that follows would be read as another hex digit.
  // The three control bytes each become one question mark, and the printable rest of the sequence
  // stays.
  EXPECT_EQ(ProblemMessage(TTerminalProblem::CannotPlaceCursor,
                           "a\x1b]0;x\x07"
                           "b\x7f"),
            "blackjack: the terminal type 'a?]0;x?b?' cannot place the cursor; set TERM to your "
            "terminal's type (for example TERM=xterm-256color)");
  EXPECT_EQ(ProblemMessage(TTerminalProblem::None, "xterm"), "");
}

// The way out fits the problem: a lack of memory is no fault of TERM's.
TEST(ProblemMessage, GivesTheWayOutOfEachProblem) {
  // One text names the type and the other has no place for it.
  const struct {
    TTerminalProblem problem;
    const char* message;
  } cases[] = {
      {TTerminalProblem::CannotStart,
       "blackjack: the terminal of type 'xterm' cannot be started; set TERM to your terminal's "
       "type (for example TERM=xterm-256color)"},
      {TTerminalProblem::OutOfMemory,
       "blackjack: not enough memory to start; close other programs, or make the window smaller, "
       "and try again"},
  };
  for (const auto& c : cases) EXPECT_EQ(ProblemMessage(c.problem, "xterm"), c.message);
}

}  // namespace
