#include "terminal/presenter.h"

#include <gtest/gtest.h>

#include "support/fake_terminal.h"

namespace {

// NOLINTNEXTLINE(readability-identifier-naming): a test suite, named as its tests are
class PresenterTest : public testing::Test {
  // suite, named as its tests are
 protected:
  TWindow window_{78, 28};
  TFakeTerminal terminal_{{80, 30}};
  TPresenter presenter_{terminal_, true};
};

TEST_F(PresenterTest, FirstPresentDrawsEveryCellOfTheModel) {
  window_.MoveCursor(3, 2);
  window_.SetTextColour(Yellow);
  window_.WriteText("Hi");
  presenter_.Present(window_);
  EXPECT_EQ(terminal_.Cells, 78 * 28);
  EXPECT_EQ(terminal_.Row(2), "  Hi");
  EXPECT_EQ(terminal_.AttrAt(3, 2), 0x0E);
  EXPECT_EQ(terminal_.CursorColumn, 5);
  EXPECT_EQ(terminal_.CursorRow, 2);
  EXPECT_TRUE(terminal_.CursorVisible);
}

TEST_F(PresenterTest, SendsOnlyChangedCellsAndNothingWhenNothingChanged) {
  presenter_.Present(window_);
  const int flushes = terminal_.Flushes;
  presenter_.Present(window_);
  EXPECT_EQ(terminal_.Flushes, flushes);

  terminal_.Cells = 0;
  terminal_.Puts = 0;
  window_.MoveCursor(10, 5);
  window_.WriteText("abc");
  window_.MoveCursor(10, 5);
  window_.WriteText("a");  // rewritten as it was: not sent again
  presenter_.Present(window_);
  EXPECT_EQ(terminal_.Cells, 3);
  EXPECT_EQ(terminal_.Puts, 1);  // neighbours in the same colours go as one run
  EXPECT_EQ(terminal_.Row(5), "         abc");
}

// Cells of other colours, or unchanged ones, between changed cells end a run; the count of cells
// handed over is exactly the count that changed, in a row the window marked and one it did not.
TEST_F(PresenterTest, HandsOverRunsOfChangedCellsOnly) {
  window_.MoveCursor(1, 7);
  window_.WriteText("abcdef");
  presenter_.Present(window_);
  terminal_.Cells = 0;
  terminal_.Puts = 0;
  window_.MoveCursor(1, 7);
  window_.WriteText("xb");  // x changed, b as it was
  window_.SetTextColour(Yellow);
  window_.WriteText("CD");  // new colours: a run of their own
  window_.MoveCursor(70, 28);
  window_.WriteText("z");
  presenter_.Present(window_);
  EXPECT_EQ(terminal_.Cells, 4);
  EXPECT_EQ(terminal_.Puts, 3);
  EXPECT_EQ(terminal_.Row(7), "xbCDef");
  EXPECT_EQ(terminal_.AttrAt(3, 7), 0x0E);
  EXPECT_EQ(terminal_.Row(28).back(), 'z');

  terminal_.Cells = 0;
  window_.MoveCursor(1, 7);
  window_.SetTextColour(LightGray);
  window_.WriteText("x");  // the row is marked, but nothing in it differs from what is shown
  presenter_.Present(window_);
  EXPECT_EQ(terminal_.Cells, 0);
}

TEST_F(PresenterTest, ShowsAHiddenCursorHidden) {
  window_.HideCursor();
  presenter_.Present(window_);
  EXPECT_FALSE(terminal_.CursorVisible);
}

TEST_F(PresenterTest, ASmallTerminalShowsTheNoticeUntilItIsLargeEnough) {
  window_.WriteText("table");
  terminal_.Resize({80, 24});
  presenter_.Present(window_);
  EXPECT_EQ(terminal_.Row(1),
            "blackjack needs a window of at least 78x28; this one is 80x24. Please enlarge");
  EXPECT_EQ(terminal_.Row(2), "it. Press X to leave.");  // wrapped at a blank
  EXPECT_FALSE(terminal_.CursorVisible);
  EXPECT_TRUE(presenter_.NoticeShown());

  window_.WriteText(" more");  // the game goes on behind the notice
  terminal_.Resize({77, 28});
  presenter_.Present(window_);
  EXPECT_EQ(terminal_.Row(1),
            "blackjack needs a window of at least 78x28; this one is 77x28. Please enlarge");

  terminal_.Resize({78, 28});
  presenter_.Present(window_);
  EXPECT_EQ(terminal_.Row(1), "table more");
  EXPECT_EQ(terminal_.Row(2), "");
  EXPECT_TRUE(terminal_.CursorVisible);
  EXPECT_FALSE(presenter_.NoticeShown());
}

// A terminal that reported no size has only curses' guess of one: the notice does not pass the
// guess off as the window's size, and takes the size once the terminal reports it.
TEST_F(PresenterTest, TheNoticeOfATerminalOfUnknownSizeSaysSo) {
  terminal_.Resize({80, 24});
  terminal_.ReportsSize = false;
  presenter_.Present(window_);
  EXPECT_EQ(terminal_.Row(1),
            "blackjack needs a window of at least 78x28; this one's size is unknown. Please");
  EXPECT_EQ(terminal_.Row(2), "enlarge it. Press X to leave.");

  terminal_.ReportsSize = true;  // reported now, as the same size
  presenter_.Present(window_);
  EXPECT_EQ(terminal_.Row(1),
            "blackjack needs a window of at least 78x28; this one is 80x24. Please enlarge");
}

TEST_F(PresenterTest, RepaintDrawsEverythingAgain) {
  presenter_.Present(window_);
  terminal_.Clear();
  terminal_.Cells = 0;
  presenter_.Repaint();
  presenter_.Present(window_);
  EXPECT_EQ(terminal_.Cells, 78 * 28);
}

// The measuring baseline's mode: a whole new screen for every change.
TEST_F(PresenterTest, RepaintingEveryChangeRedrawsEveryCellForOneChangedCellAndNothingWithout) {
  presenter_.RepaintEveryChange();
  presenter_.Present(window_);

  terminal_.Cells = 0;
  const int clears = terminal_.Clears;
  window_.WriteText("a");
  presenter_.Present(window_);
  EXPECT_EQ(terminal_.Cells, 78 * 28);
  EXPECT_EQ(terminal_.Clears, clears + 1);
  EXPECT_EQ(terminal_.Row(1), "a");

  terminal_.Cells = 0;
  const int flushes = terminal_.Flushes;
  presenter_.Present(window_);
  EXPECT_EQ(terminal_.Cells, 0);
  EXPECT_EQ(terminal_.Flushes, flushes);
}

// A terminal that reports no size (0x0) is a small one: the first present already hides the
// cursor for the notice.
TEST(Presenter, ATerminalOfNoSizeGetsTheNoticeAtOnce) {
  TWindow window(78, 28);
  TFakeTerminal terminal({0, 0});
  TPresenter presenter(terminal, true);
  presenter.Present(window);
  EXPECT_FALSE(terminal.CursorVisible);
  EXPECT_EQ(terminal.Flushes, 1);
}

}  // namespace
