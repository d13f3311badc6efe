#include "console/unusable_terminal.h"

#include <gtest/gtest.h>

namespace {

TEST(ProblemMessage, NamesTheTypeWithoutItsControlBytes) {
  EXPECT_EQ(ProblemMessage(TTerminalProblem::CannotPlaceCursor,
                           "a\x1b]0;x\x07"
                           "b\x7f"),
            "blackjack: the terminal type 'a?]0;x?b?' cannot place the cursor; set TERM to your "
            "terminal's type (for example TERM=xterm-256color)");
  EXPECT_EQ(ProblemMessage(TTerminalProblem::None, "xterm"), "");
}

}  // namespace
