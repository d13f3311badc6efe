// What a round's actions cost on a terminal: the presenter hands over exactly the cells that each
// action changed on the table, in runs, and nothing for a key that changed nothing.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/actions.h"
#include "support/fake_terminal.h"
#include "support/game_fixture.h"
#include "terminal/presenter.h"

namespace {

class PresentRound : public GameTable {
 protected:
  PresentRound() { presenter.Present(window); }

  // Runs the action; the cells that differ on the window afterwards, and what the terminal got.
  void Expect(const char* name, const std::function<void()>& action) {
    std::vector<TCell> before;
    for (int row = 1; row <= window.Rows(); ++row) {
      for (int column = 1; column <= window.Columns(); ++column) {
        before.push_back(window.Cell(column, row));
      }
    }
    action();
    int changed = 0;
    std::size_t at = 0;
    for (int row = 1; row <= window.Rows(); ++row) {
      for (int column = 1; column <= window.Columns(); ++column) {
        if (!(window.Cell(column, row) == before[at++])) ++changed;
      }
    }
    terminal.cells = 0;
    terminal.puts = 0;
    presenter.Present(window);
    EXPECT_EQ(terminal.cells, changed) << name;
    EXPECT_LE(terminal.puts, changed) << name;
    if (changed > 1) {
      EXPECT_LT(terminal.puts, changed) << name << ": no run longer than a cell";
    }
  }

  FakeTerminal terminal{{78, 28}};
  TPresenter presenter{terminal, true};
};

TEST_F(PresentRound, EachActionHandsOverOnlyTheCellsItChanged) {
  Rig({"2H", "9D", "3C", "8S", "5H", "4D", "10C", "KS"});
  Expect("deal", [&] { Deal(game, console); });
  Expect("hit", [&] { Hit(game, console); });
  Expect("stay", [&] { Stay(game, console); });
  Expect("deal again", [&] { Deal(game, console); });

  const int flushes = terminal.flushes;
  terminal.cells = 0;
  presenter.Present(window);
  EXPECT_EQ(terminal.cells, 0);
  EXPECT_EQ(terminal.flushes, flushes);  // nothing changed: nothing sent, not even a refresh
}

}  // namespace
