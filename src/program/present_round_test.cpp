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

class TPresentRound : public GameTable {
 protected:
  TPresentRound() { presenter_.Present(Window); }

  // Runs the action; the cells that differ on the window afterwards, and what the terminal got.
  void Expect(const char* name, const std::function<void()>& action) {
    std::vector<TCell> before;
    for (int row = 1; row <= Window.Rows(); ++row) {
      for (int column = 1; column <= Window.Columns(); ++column) {
        before.push_back(Window.Cell(column, row));
      }
    }
    action();
    int changed = 0;
    std::size_t at = 0;
    for (int row = 1; row <= Window.Rows(); ++row) {
      for (int column = 1; column <= Window.Columns(); ++column) {
        if (!(Window.Cell(column, row) == before[at++])) ++changed;
      }
    }
    terminal_.Cells = 0;
    terminal_.Puts = 0;
    presenter_.Present(Window);
    EXPECT_EQ(terminal_.Cells, changed) << name;
    EXPECT_LE(terminal_.Puts, changed) << name;
    if (changed > 1) {
      EXPECT_LT(terminal_.Puts, changed) << name << ": no run longer than a cell";
    }
  }

  TFakeTerminal terminal_{{78, 28}};
  TPresenter presenter_{terminal_, true};
};

TEST_F(TPresentRound, EachActionHandsOverOnlyTheCellsItChanged) {
  Rig({"2H", "9D", "3C", "8S", "5H", "4D", "10C", "KS"});
  Expect("deal", [&] { Deal(Game, Console); });
  Expect("hit", [&] { Hit(Game, Console); });
  Expect("stay", [&] { Stay(Game, Console); });
  Expect("deal again", [&] { Deal(Game, Console); });

  const int flushes = terminal_.Flushes;
  terminal_.Cells = 0;
  presenter_.Present(Window);
  EXPECT_EQ(terminal_.Cells, 0);
  EXPECT_EQ(terminal_.Flushes, flushes);  // nothing changed: nothing sent, not even a refresh
}

}  // namespace
