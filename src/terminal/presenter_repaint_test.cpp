// The measuring baseline's mode of the presenter: a whole new screen for every change.
#include <gtest/gtest.h>

#include "support/fake_terminal.h"
#include "terminal/presenter.h"

TEST(PresenterRepaintingEveryChange, RedrawsEveryCellForOneChangedCellAndNothingWithoutAChange) {
  TWindow window{78, 28};
  FakeTerminal terminal{{80, 30}};
  TPresenter presenter{terminal, true};
  presenter.RepaintEveryChange();
  presenter.Present(window);

  // The first Present drew the whole window, so the counting starts after it.
  terminal.cells = 0;
  const int clears = terminal.clears;
  window.WriteText("a");
  presenter.Present(window);
  // One letter changed, yet all 2184 cells are sent, after one more clear.
  EXPECT_EQ(terminal.cells, 78 * 28);
  EXPECT_EQ(terminal.clears, clears + 1);
  EXPECT_EQ(terminal.Row(1), "a");

  // With the version unchanged, Present returns before it draws or flushes.
  terminal.cells = 0;
  const int flushes = terminal.flushes;
  presenter.Present(window);
  EXPECT_EQ(terminal.cells, 0);
  EXPECT_EQ(terminal.flushes, flushes);
}
