#include "terminal/presenter.h"

#include <gtest/gtest.h>

#include "support/fake_terminal.h"

namespace {

class PresenterTest : public testing::Test {
 protected:
  TWindow window{78, 28};
  FakeTerminal terminal{{80, 30}};
  TPresenter presenter{terminal, true};
};

TEST_F(PresenterTest, FirstPresentDrawsEveryCellOfTheModel) {
  window.MoveCursor(3, 2);
  window.SetTextColour(Yellow);
  window.WriteText("Hi");
  presenter.Present(window);
  EXPECT_EQ(terminal.cells, 78 * 28);
  EXPECT_EQ(terminal.Row(2), "  Hi");
  EXPECT_EQ(terminal.AttrAt(3, 2), 0x0E);
  EXPECT_EQ(terminal.cursorColumn, 5);
  EXPECT_EQ(terminal.cursorRow, 2);
  EXPECT_TRUE(terminal.cursorVisible);
}

TEST_F(PresenterTest, SendsOnlyChangedCellsAndNothingWhenNothingChanged) {
  presenter.Present(window);
  const int flushes = terminal.flushes;
  presenter.Present(window);
  EXPECT_EQ(terminal.flushes, flushes);

  terminal.cells = 0;
  terminal.puts = 0;
  window.MoveCursor(10, 5);
  window.WriteText("abc");
  window.MoveCursor(10, 5);
  window.WriteText("a");  // rewritten as it was: not sent again
  presenter.Present(window);
  EXPECT_EQ(terminal.cells, 3);
  EXPECT_EQ(terminal.puts, 1);  // neighbours in the same colours go as one run
  EXPECT_EQ(terminal.Row(5), "         abc");
}

// Cells of other colours, or unchanged ones, between changed cells end a run; the count of cells
// handed over is exactly the count that changed, in a row the window marked and one it did not.
TEST_F(PresenterTest, HandsOverRunsOfChangedCellsOnly) {
  window.MoveCursor(1, 7);
  window.WriteText("abcdef");
  presenter.Present(window);
  terminal.cells = 0;
  terminal.puts = 0;
  window.MoveCursor(1, 7);
  window.WriteText("xb");  // x changed, b as it was
  window.SetTextColour(Yellow);
  window.WriteText("CD");  // new colours: a run of their own
  window.MoveCursor(70, 28);
  window.WriteText("z");
  presenter.Present(window);
  EXPECT_EQ(terminal.cells, 4);
  EXPECT_EQ(terminal.puts, 3);
  EXPECT_EQ(terminal.Row(7), "xbCDef");
  EXPECT_EQ(terminal.AttrAt(3, 7), 0x0E);
  EXPECT_EQ(terminal.Row(28).back(), 'z');

  terminal.cells = 0;
  window.MoveCursor(1, 7);
  window.SetTextColour(LightGray);
  window.WriteText("x");  // the row is marked, but nothing in it differs from what is shown
  presenter.Present(window);
  EXPECT_EQ(terminal.cells, 0);
}

TEST_F(PresenterTest, ShowsAHiddenCursorHidden) {
  window.HideCursor();
  presenter.Present(window);
  EXPECT_FALSE(terminal.cursorVisible);
}

TEST_F(PresenterTest, ASmallTerminalShowsTheNoticeUntilItIsLargeEnough) {
  window.WriteText("table");
  terminal.Resize({80, 24});
  presenter.Present(window);
  EXPECT_EQ(terminal.Row(1),
            "blackjack needs a window of at least 78x28; this one is 80x24. Please enlarge");
  EXPECT_EQ(terminal.Row(2), "it. Press X to leave.");  // wrapped at a blank
  EXPECT_FALSE(terminal.cursorVisible);
  EXPECT_TRUE(presenter.NoticeShown());

  window.WriteText(" more");  // the game goes on behind the notice
  terminal.Resize({77, 28});
  presenter.Present(window);
  EXPECT_EQ(terminal.Row(1),
            "blackjack needs a window of at least 78x28; this one is 77x28. Please enlarge");

  terminal.Resize({78, 28});
  presenter.Present(window);
  EXPECT_EQ(terminal.Row(1), "table more");
  EXPECT_EQ(terminal.Row(2), "");
  EXPECT_TRUE(terminal.cursorVisible);
  EXPECT_FALSE(presenter.NoticeShown());
}

// A terminal that reported no size has only curses' guess of one: the notice does not pass the
// guess off as the window's size, and takes the size once the terminal reports it.
TEST_F(PresenterTest, TheNoticeOfATerminalOfUnknownSizeSaysSo) {
  terminal.Resize({80, 24});
  terminal.sizeKnown = false;
  presenter.Present(window);
  EXPECT_EQ(terminal.Row(1),
            "blackjack needs a window of at least 78x28; this one's size is unknown. Please");
  EXPECT_EQ(terminal.Row(2), "enlarge it. Press X to leave.");

  terminal.sizeKnown = true;  // reported now, as the same size
  presenter.Present(window);
  EXPECT_EQ(terminal.Row(1),
            "blackjack needs a window of at least 78x28; this one is 80x24. Please enlarge");
}

TEST_F(PresenterTest, RepaintDrawsEverythingAgain) {
  presenter.Present(window);
  terminal.Clear();
  terminal.cells = 0;
  presenter.Repaint();
  presenter.Present(window);
  EXPECT_EQ(terminal.cells, 78 * 28);
}

// The measuring baseline's mode: a whole new screen for every change.
TEST_F(PresenterTest, RepaintingEveryChangeRedrawsEveryCellForOneChangedCellAndNothingWithout) {
  presenter.RepaintEveryChange();
  presenter.Present(window);

  terminal.cells = 0;
  const int clears = terminal.clears;
  window.WriteText("a");
  presenter.Present(window);
  EXPECT_EQ(terminal.cells, 78 * 28);
  EXPECT_EQ(terminal.clears, clears + 1);
  EXPECT_EQ(terminal.Row(1), "a");

  terminal.cells = 0;
  const int flushes = terminal.flushes;
  presenter.Present(window);
  EXPECT_EQ(terminal.cells, 0);
  EXPECT_EQ(terminal.flushes, flushes);
}

// A terminal that reports no size (0x0) is a small one: the first present already hides the
// cursor for the notice.
TEST(Presenter, ATerminalOfNoSizeGetsTheNoticeAtOnce) {
  TWindow window(78, 28);
  FakeTerminal terminal({0, 0});
  TPresenter presenter(terminal, true);
  presenter.Present(window);
  EXPECT_FALSE(terminal.cursorVisible);
  EXPECT_EQ(terminal.flushes, 1);
}

}  // namespace
