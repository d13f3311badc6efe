// The Windows build's game under wine, in the same pseudo-terminal harness as the Linux build's:
// `wine build-windows/blackjack-seeded.exe SEED`, its screens read back through libvterm and
// compared with the golden screens of the screens' and the game's unit tests, and with the window
// model of the same keys and seed, cell for cell and colour for colour, as tests/e2e/game_test.cpp
// does for the Linux build.
//
// Wine notices no change of the terminal's size after the start (no window-size record comes on
// SIGWINCH), so the small-window notice and the repaint after growing back are shown only from
// the start (a small terminal at the start shows the notice); see the last test.
#include <gtest/gtest.h>

#include <string>

#include "support/golden.h"
#include "windows/wine_session.h"

namespace {

class WineGame : public Wine {};

TEST_F(WineGame, TheHelpScreenTheTableAndWholeRoundsAreTheModels) {
  const std::uint32_t seed = 20220901;
  PtySession game(UnderWine("blackjack-seeded.exe", {std::to_string(seed)}), {});
  ASSERT_TRUE(Settled(game));
  EXPECT_TRUE(SameScreen(game, TModelRun("", seed).window)) << "the help screen";
  EXPECT_EQ(game.Row(15), "off\", and the player\xE2\x80\x99s stake is returned.");
  EXPECT_EQ(game.CursorColumn(), 32);
  EXPECT_EQ(game.CursorRow(), 26);
  EXPECT_TRUE(game.CursorVisible());
  std::string typed;
  // The empty table, a deal, hit, stay, the next deal, N.
  for (const char* keys : {"\r", "d", "h", "s", "D", "s", "d", "hh", "S", "n", "d", "s"}) {
    typed += keys;
    TypeKeys(game, keys);
    EXPECT_TRUE(SameScreen(game, TModelRun(typed, seed).window)) << "after " << typed;
  }
  EXPECT_FALSE(game.CursorVisible());
  game.Send("x");
  EXPECT_EQ(WaitEnded(game), 0);
  EXPECT_TRUE(game.CursorVisible());
}

// The golden screens, in a terminal of the golden screens' size (the smallest the game takes),
// reached by the game from a seed whose deck holds their cards. Their cursor is that of the
// screens alone; the game's (hidden on the table) is the model's.
struct TGoldenCase {
  const char* golden;
  std::uint32_t seed;
  std::string keys;
};

TEST_F(WineGame, TheGoldenScreensCellForCell) {
  const TGoldenCase cases[] = {
      {"help", 1, ""},
      {"empty_table", 1, "\r"},
      {"deal", 517517, "\rd"},                                      // 10H, AD, QC: the first deal
      {"round_over", 8678211, "\r" + std::string(16, 'n') + "ds"},  // the 17th shuffle's deck
  };
  for (const TGoldenCase& c : cases) {
    SCOPED_TRACE(c.golden);
    const TModelRun model(c.keys, c.seed, 78, 28);
    const std::string modelDump = ScreenDump(model.window);
    ASSERT_TRUE(CellsMatchGolden(modelDump.substr(0, modelDump.rfind("cursor ")), c.golden))
        << "the seed's game is not at the golden screen";
    PtySession game(UnderWine("blackjack-seeded.exe", {std::to_string(c.seed)}),
                    {.columns = 78, .rows = 28});
    ASSERT_TRUE(Settled(game));
    TypeKeys(game, c.keys);
    EXPECT_TRUE(CellsMatchGolden(GoldenCells(game, 78, 28), c.golden));
    EXPECT_EQ(game.CursorVisible(), model.window.CursorVisible());
    if (model.window.CursorVisible()) {
      EXPECT_EQ(game.CursorColumn(), model.window.CursorColumn());
      EXPECT_EQ(game.CursorRow(), model.window.CursorRow());
    }
    if (c.keys.empty()) TypeKeys(game, "\r");  // X is no key on the help screen
    game.Send("x");
    EXPECT_EQ(WaitEnded(game), 0);
  }
}

// Named keys play as their letters do on Linux (F10 deals, Up hits, Delete stays); letters in
// either case are the same command.
TEST_F(WineGame, NamedKeysAndBothCasesPlayAsTheirLetters) {
  const struct {
    const char* name;
    std::vector<std::string> keys;
    const char* letters;  // the same keys as letters, for the model
  } cases[] = {
      {"Enter, F10, Up, Delete", {"\r", "\x1b[21~", "\x1b[A", "\x1b[3~"}, "\rdhs"},
      {"lower and upper case", {"\r", "d", "H", "S", "D", "h"}, "\rdhsdh"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::uint32_t seed = 77;
    PtySession game(UnderWine("blackjack-seeded.exe", {std::to_string(seed)}), {});
    ASSERT_TRUE(Settled(game));
    SendKeys(game, c.keys);
    EXPECT_TRUE(SameScreen(game, TModelRun(c.letters, seed).window));
    game.Send("x");
    EXPECT_EQ(WaitEnded(game), 0);
  }
}

TEST_F(WineGame, ASmallWindowAtTheStartShowsTheNoticeAndXLeaves) {
  PtySession game(UnderWine("blackjack-seeded.exe", {"1"}), {.columns = 80, .rows = 24});
  ASSERT_TRUE(Settled(game));
  EXPECT_EQ(game.Row(1),
            "blackjack needs a window of at least 78x28; this one is 80x24. Please enlarge");
  EXPECT_EQ(game.Row(2), "it. Press X to leave.");
  game.Send("x");
  EXPECT_EQ(WaitEnded(game), 0);
}

}  // namespace
