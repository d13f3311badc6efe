// The real game on the terminals that differ from xterm: no alternate screen, keypad Enter as a
// line feed, Ctrl+Z under job control, a window too small to show anything, a terminal that
// cannot be used at all, and colours turned off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/helpers.h"
#include "e2e/pty_session.h"

namespace {

// Whether any SGR sequence (CSI ... m) sets a text or background colour.
bool SendsColour(const std::string& output) {
  for (auto at = output.find("\x1b["); at != std::string::npos; at = output.find("\x1b[", at + 1)) {
    const auto end = output.find_first_not_of("0123456789;", at + 2);
    if (end == std::string::npos || output[end] != 'm') continue;
    const std::string parameters = output.substr(at + 2, end - at - 2) + ";";
    for (std::size_t from = 0, to; (to = parameters.find(';', from)) != std::string::npos;
         from = to + 1) {
      const int value = to > from ? std::stoi(parameters.substr(from, to - from)) : 0;
      if ((value >= 30 && value <= 49) || (value >= 90 && value <= 107)) return true;
    }
  }
  return false;
}

TEST(TerminalEdges, WithoutAnAlternateScreenLeavingBlanksTheTable) {
  for (const char* term : {"linux", "vt100"}) {
    TPtySession game = Game({.Term = term});
    ASSERT_TRUE(game.WaitIdle()) << term;
    TypeKeys(game, {"\r", "d"});
    ASSERT_FALSE(game.AltScreen()) << term;
    ASSERT_EQ(game.Row(1), "Simple Blackjack game for 1 player.") << term;
    game.Send("x");
    EXPECT_EQ(game.WaitExit(), 0) << term;
    EXPECT_EQ(Rows(game), std::vector<std::string>(28, "")) << term;
    EXPECT_EQ(game.CursorColumn(), 1) << term;  // where the shell's prompt comes
    EXPECT_EQ(game.CursorRow(), 1) << term;
    EXPECT_TRUE(game.CursorVisible()) << term;
  }
}

TEST(TerminalEdges, KeypadEnterAsALineFeedStartsTheGame) {
  TPtySession game = Game();
  ASSERT_TRUE(game.WaitIdle());
  TypeKeys(game, {"\n"});
  EXPECT_EQ(game.Row(1), "Simple Blackjack game for 1 player.");
  game.Send("x");
  EXPECT_EQ(game.WaitExit(), 0);
}

// The game as a shell starts it, and under a parent that waits for it in the same job (make
// play, a script): Ctrl+Z must stop the whole job, or the shell waits for the parent forever.
struct TStartCase {
  const char* Name;
  std::vector<std::string> Argv;
  friend void PrintTo(const TStartCase& start, std::ostream* out) { *out << start.Name; }
};

// NOLINTNEXTLINE(readability-identifier-naming): a test suite, named as its tests are
class CtrlZ : public testing::TestWithParam<TStartCase> {};

TEST_P(CtrlZ, StopsTheJobAndFgRepaintsTheTableOnce) {
  TPtySession game(GetParam().Argv, {.Job = true});
  ASSERT_TRUE(game.WaitIdle());
  TypeKeys(game, {"\r", "d"});
  const std::vector<std::string> table = Rows(game);
  const std::size_t before = game.Output().size();
  game.Send("\x1a");
  ASSERT_TRUE(WaitForStop(game));
  game.Pump(50);
  EXPECT_NE(game.Output().find("\x1b[?1049l", before), std::string::npos);
  EXPECT_FALSE(game.AltScreen());
  EXPECT_TRUE(game.CursorVisible());

  const std::size_t stopped = game.Output().size();
  game.ContinueJob();
  ASSERT_TRUE(game.WaitIdle());
  game.Pump(200);  // time for a second repaint, if one were coming
  EXPECT_EQ(Rows(game), table);
  EXPECT_EQ(Count(game.Output(), "\x1b[2J", stopped), 1u);
  EXPECT_TRUE(game.AltScreen());
  EXPECT_FALSE(game.CursorVisible());
  game.Send("x");
  EXPECT_EQ(game.WaitExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    TerminalEdges, CtrlZ,
    testing::Values(TStartCase{"ByTheShell", {BuiltProgram("blackjack-seeded"), "3"}},
                    TStartCase{
                        "UnderAWaitingParent",
                        {"/bin/sh", "-c", "\"$0\" 3; exit $?", BuiltProgram("blackjack-seeded")}}),
    [](const testing::TestParamInfo<TStartCase>& start) { return start.param.Name; });

TEST(TerminalEdges, CtrlZDoesNothingWhereStopsAreIgnoredAndCtrlCNeverStops) {
  TPtySession game = Game({.StopIgnored = true});
  ASSERT_TRUE(game.WaitIdle());
  TypeKeys(game, {"\r", "d"});
  const std::vector<std::string> table = Rows(game);
  const std::size_t before = game.Output().size();
  TypeKeys(game, {"\x1a", "\x03"});
  EXPECT_EQ(game.Output().find("\x1b[?1049l", before), std::string::npos);
  EXPECT_EQ(Rows(game), table);
  game.Send("x");
  EXPECT_EQ(game.WaitExit(), 0);
}

TEST(TerminalEdges, UnderTheNoticeKeysAreDropped) {
  TPtySession game = Game();
  ASSERT_TRUE(game.WaitIdle());
  TypeKeys(game, {"\r", "d"});
  const std::vector<std::string> table = Rows(game);
  game.Resize(80, 24);
  ASSERT_TRUE(game.WaitIdle());
  ASSERT_EQ(game.Row(2), "it. Press X to leave.");
  // Hit, Alt+F7 (a new match), Up (hit), Stay, Deal, Enter, Ctrl+Z: none acts unseen.
  TypeKeys(game, {"h", "\x1b[18;3~", "\x1b[A", "s", "d", "\r", "\x1a"});
  game.Resize(80, 28);
  ASSERT_TRUE(game.WaitIdle());
  EXPECT_EQ(Rows(game), table);
  game.Send("x");
  EXPECT_EQ(game.WaitExit(), 0);
}

TEST(TerminalEdges, UnderTheNoticeXLeavesFromEveryScreen) {
  struct TCase {
    const char* Name;
    std::vector<std::string> Before;
    const char* Leave;
  };
  const TCase cases[] = {
      {"x on the table", {"\r", "d"}, "x"},
      {"Shift+F5 on the table", {"\r"}, "\x1b[15;2~"},
      {"X on the help screen", {}, "X"},
      {"Alt+1 on the help screen",
       {},
       "\x1b"
       "1"},
  };
  for (const TCase& c : cases) {
    TPtySession game = Game();
    ASSERT_TRUE(game.WaitIdle()) << c.Name;
    TypeKeys(game, c.Before);
    game.Resize(60, 20);
    ASSERT_TRUE(game.WaitIdle()) << c.Name;
    game.Send(c.Leave);
    EXPECT_EQ(game.WaitExit(), 0) << c.Name;
    EXPECT_FALSE(game.AltScreen()) << c.Name;
    EXPECT_TRUE(game.CursorVisible()) << c.Name;
  }
}

TEST(TerminalEdges, AnUnusableTerminalIsNamedWithTheWayOut) {
  struct TCase {
    std::vector<std::string> Environment;
    std::string Problem;
  };
  const TCase cases[] = {
      {{"TERM=dumb"}, "the terminal type 'dumb' cannot place the cursor"},
      {{"TERM=no-such-terminal"},
       "the terminal type 'no-such-terminal' is unknown (it has no terminfo entry)"},
      {{"TERM=a\xe2\x80\xae"
        "b"},
       "the terminal type 'a?b' is unknown (it has no terminfo entry)"},  // right-to-left override
      {{"TERM"}, "TERM is not set or is empty, so the terminal's type is unknown"},
      {{"TERM="}, "TERM is not set or is empty, so the terminal's type is unknown"},
  };
  for (const TCase& c : cases) {
    TPtySession game = Game({.Environment = c.Environment});
    EXPECT_EQ(game.WaitExit(), 1) << c.Problem;
    // The terminal was never touched: the message is all that came.
    EXPECT_EQ(game.Output(), "blackjack: " + c.Problem +
                                 "; set TERM to your terminal's type (for example "
                                 "TERM=xterm-256color)\r\n");
  }
}

TEST(TerminalEdges, NoColourSendsNoColourAndKeepsTheCardFacesApart) {
  TPtySession game = Game({.Environment = {"NO_COLOR=1"}});
  ASSERT_TRUE(game.WaitIdle());
  TypeKeys(game, {"\r", "d"});
  EXPECT_FALSE(SendsColour(game.Output()));
  ASSERT_EQ(game.Row(5), " -----------  -----------");
  EXPECT_TRUE(game.CellAt(2, 5).Reverse);  // a card face
  EXPECT_FALSE(game.CellAt(14, 5).Reverse);
  EXPECT_TRUE(game.CellAt(1, 27).Bold);  // the bright legend
  for (int row = 1; row <= 28; ++row) {
    for (int column = 1; column <= 80; ++column) {
      EXPECT_EQ(game.CellAt(column, row).Foreground, -1) << column << "," << row;
      EXPECT_EQ(game.CellAt(column, row).Background, -1) << column << "," << row;
    }
  }
  game.Send("x");
  EXPECT_EQ(game.WaitExit(), 0);
  EXPECT_FALSE(SendsColour(game.Output()));
}

TEST(TerminalEdges, AnEmptyNoColourLeavesTheColoursOn) {
  TPtySession game = Game({.Environment = {"NO_COLOR="}});
  ASSERT_TRUE(game.WaitIdle());
  TypeKeys(game, {"\r", "d"});
  EXPECT_TRUE(SendsColour(game.Output()));
  EXPECT_EQ(game.CellAt(2, 5).Background, 7);  // LightGray card face
}

}  // namespace
