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

// NOLINTNEXTLINE(readability-identifier-naming): a test suite, named as its tests are
class WineGame : public Wine {};

TEST_F(WineGame, TheHelpScreenTheTableAndWholeRoundsAreTheModels) {
  const std::uint32_t seed = 20220901;
  TPtySession game(UnderWine("blackjack-seeded.exe", {std::to_string(seed)}), {});
  ASSERT_TRUE(Settled(game));
  EXPECT_TRUE(SameScreen(game, TModelRun("", seed).Window)) << "the help screen";
  EXPECT_EQ(game.Row(15), "off\", and the player\xE2\x80\x99s stake is returned.");
  EXPECT_EQ(game.CursorColumn(), 32);
  EXPECT_EQ(game.CursorRow(), 26);
  EXPECT_TRUE(game.CursorVisible());
  std::string typed;
  // The empty table, a deal, hit, stay, the next deal, N.
  for (const char* keys : {"\r", "d", "h", "s", "D", "s", "d", "hh", "S", "n", "d", "s"}) {
    typed += keys;
    TypeKeys(game, keys);
    EXPECT_TRUE(SameScreen(game, TModelRun(typed, seed).Window)) << "after " << typed;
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
  const char* Golden;
  std::uint32_t Seed;
  std::string Keys;
};

TEST_F(WineGame, TheGoldenScreensCellForCell) {
  const TGoldenCase cases[] = {
      {"help", 1, ""},
      {"empty_table", 1, "\r"},
      {"deal", 517517, "\rd"},                                      // 10H, AD, QC: the first deal
      {"round_over", 8678211, "\r" + std::string(16, 'n') + "ds"},  // the 17th shuffle's deck
  };
  for (const TGoldenCase& c : cases) {
    SCOPED_TRACE(c.Golden);
    const TModelRun model(c.Keys, c.Seed, 78, 28);
    const std::string modelDump = ScreenDump(model.Window);
    ASSERT_TRUE(CellsMatchGolden(modelDump.substr(0, modelDump.rfind("cursor ")), c.Golden))
        << "the seed's game is not at the golden screen";
    TPtySession game(UnderWine("blackjack-seeded.exe", {std::to_string(c.Seed)}),
                     {.Columns = 78, .Rows = 28});
    ASSERT_TRUE(Settled(game));
    TypeKeys(game, c.Keys);
    EXPECT_TRUE(CellsMatchGolden(GoldenCells(game, 78, 28), c.Golden));
    EXPECT_EQ(game.CursorVisible(), model.Window.CursorVisible());
    if (model.Window.CursorVisible()) {
      EXPECT_EQ(game.CursorColumn(), model.Window.CursorColumn());
      EXPECT_EQ(game.CursorRow(), model.Window.CursorRow());
    }
    if (c.Keys.empty()) TypeKeys(game, "\r");  // X is no key on the help screen
    game.Send("x");
    EXPECT_EQ(WaitEnded(game), 0);
  }
}

// Named keys play as their letters do on Linux (F10 deals, Up hits, Delete stays); letters in
// either case are the same command.
TEST_F(WineGame, NamedKeysAndBothCasesPlayAsTheirLetters) {
  const struct {
    const char* Name;
    std::vector<std::string> Keys;
    const char* Letters;  // the same keys as letters, for the model
  } cases[] = {
      {"Enter, F10, Up, Delete", {"\r", "\x1b[21~", "\x1b[A", "\x1b[3~"}, "\rdhs"},
      {"lower and upper case", {"\r", "d", "H", "S", "D", "h"}, "\rdhsdh"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::uint32_t seed = 77;
    TPtySession game(UnderWine("blackjack-seeded.exe", {std::to_string(seed)}), {});
    ASSERT_TRUE(Settled(game));
    SendKeys(game, c.Keys);
    EXPECT_TRUE(SameScreen(game, TModelRun(c.Letters, seed).Window));
    game.Send("x");
    EXPECT_EQ(WaitEnded(game), 0);
  }
}

TEST_F(WineGame, ASmallWindowAtTheStartShowsTheNoticeAndXLeaves) {
  TPtySession game(UnderWine("blackjack-seeded.exe", {"1"}), {.Columns = 80, .Rows = 24});
  ASSERT_TRUE(Settled(game));
  EXPECT_EQ(game.Row(1),
            "blackjack needs a window of at least 78x28; this one is 80x24. Please enlarge");
  EXPECT_EQ(game.Row(2), "it. Press X to leave.");
  game.Send("x");
  EXPECT_EQ(WaitEnded(game), 0);
}

}  // namespace
