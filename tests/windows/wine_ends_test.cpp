// How the Windows programs end under wine and what they give back, and the colours under
// NO_COLOR. What wine cannot show: Ctrl+Break (a terminal has no byte for it, and wine turns
// SIGINT into a Ctrl+C event, which the game ignores as it ignores the key Ctrl+C; SIGQUIT ends
// the process at once, with no control event and status 0), and closing the window, logoff and
// shutdown (a program in a terminal has no window of wine's, nor a session of Windows, to end).
#include <csignal>

#include <gtest/gtest.h>

#include "terminal/text_style.h"
#include "windows/wine_session.h"

namespace {

// NOLINTNEXTLINE(readability-identifier-naming): a test suite, named as its tests are
class WineEnds : public Wine {};

// The console's attribute of a cell under NO_COLOR: bright text stays bright, a reversed cell is
// black on grey, everything else grey on black (cell_terminal.cpp).
int NoColourAttribute(std::uint8_t attr) {
  const TTextStyle style = StyleFor(attr, 0);
  if (style.Reverse) return 0x70 | (style.Bold ? 0x08 : 0x00);
  return style.Bold ? 0x0F : 0x07;
}

TEST_F(WineEnds, NoColourLeavesGreyAndBrightText) {
  const std::uint32_t seed = 20220901;
  TPtySession game(UnderWine("blackjack-seeded.exe", {std::to_string(seed)}),
                   {.Environment = {"NO_COLOR=1"}});
  ASSERT_TRUE(Settled(game));
  TypeKeys(game, "\rd");
  const TModelRun model("\rd", seed);
  int bright = 0;
  for (int row = 1; row <= 28; ++row) {
    for (int column = 1; column <= 80; ++column) {
      const int attr = NoColourAttribute(model.Window.Cell(column, row).Attr);
      const TPtySession::TCell shown = game.CellAt(column, row);
      const int foreground = shown.Foreground < 0 ? 7 : shown.Foreground;
      const int background = shown.Background < 0 ? 0 : shown.Background;
      ASSERT_EQ(foreground, TerminalIndex(attr & 0x0F)) << column << "," << row;
      ASSERT_EQ(background, TerminalIndex(attr >> 4)) << column << "," << row;
      bright += attr == 0x0F ? 1 : 0;
    }
  }
  EXPECT_GT(bright, 0);  // the bright colours of the table stay apart from the grey
  game.Send("x");
  EXPECT_EQ(WaitEnded(game), 0);
}

// abort (the probe's, at its first key): the console given back before the C runtime's end,
// status 3; under wine what shows it is the cursor, which the probe had hidden, shown again.
TEST_F(WineEnds, AbortGivesTheConsoleBack) {
  TPtySession probe(UnderWine("terminal_probe.exe", {"abort"}), {});
  ASSERT_TRUE(Settled(probe));
  ASSERT_FALSE(probe.CursorVisible());
  probe.Send("a");
  EXPECT_EQ(WaitEnded(probe), 3);
  EXPECT_TRUE(probe.CursorVisible());
}

// SIGINT arrives as a Ctrl+C event, which the game ignores (Ctrl+C is a key): the game plays on.
TEST_F(WineEnds, SigintIsACtrlCEventAndIgnored) {
  const std::uint32_t seed = 20220901;
  TPtySession game(UnderWine("blackjack-seeded.exe", {std::to_string(seed)}), {});
  ASSERT_TRUE(Settled(game));
  TypeKeys(game, "\r");
  game.Signal(SIGINT);
  game.Pump(300);
  TypeKeys(game, "d");
  EXPECT_TRUE(SameScreen(game, TModelRun("\rd", seed).Window));
  game.Send("x");
  EXPECT_EQ(WaitEnded(game), 0);
}

}  // namespace
