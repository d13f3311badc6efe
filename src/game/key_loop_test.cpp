#include "game/key_loop.h"

#include <gtest/gtest.h>

#include "support/game_model.h"
#include "support/golden.h"
#include "support/screen_text.h"
#include "support/scripted_keys.h"

namespace {

// One run of the program on a window model, from the help screen until the keys end or X.
struct GameRun : GameModel {
  explicit GameRun(ScriptedKeys script, std::uint32_t seed = 7)
      : GameModel(std::move(script)), exited(Play(seed)) {}
  std::string Screen() const { return ScreenDump(window); }

  bool exited;
};

TEST(KeyLoop, StartsWithTheHelpScreenThenAReadyMatch) {
  GameRun run(ScriptedKeys("\r"));
  EXPECT_FALSE(run.exited);  // the keys ended
  EXPECT_EQ(run.Flags(), "D--");
  EXPECT_FALSE(run.window.CursorVisible());
  EXPECT_EQ(RowText(run.window, 1), "Simple Blackjack game for 1 player.");
}

TEST(KeyLoop, KeysEndingOnTheHelpScreenEndTheProgram) {
  GameRun run(ScriptedKeys("abc"));
  EXPECT_FALSE(run.exited);
  EXPECT_EQ(run.Flags(), "---");
}

TEST(KeyLoop, XEndsTheProgramInEveryStateWithABlankScreen) {
  for (const char* keys : {"\rx", "\rX", "\rdx", "\rdsx", "\rdhhhhhhx", "\rdnx"}) {
    GameRun run{ScriptedKeys(keys).Type("d")};
    EXPECT_TRUE(run.exited) << keys;
    EXPECT_EQ(run.keys.Remaining(), 1u) << keys;  // nothing is read after X
    EXPECT_EQ(TextRows(run.window), std::vector<std::string>(28, std::string(78, ' '))) << keys;
    EXPECT_EQ(BackgroundRows(run.window), std::vector<std::string>(28, std::string(78, 'k')));
    EXPECT_EQ(TextColourRows(run.window)[0], std::string(78, 'C'));
    EXPECT_EQ(run.window.CursorColumn(), 1);
    EXPECT_EQ(run.window.CursorRow(), 1);
    EXPECT_FALSE(run.window.CursorVisible());
  }
}

TEST(KeyLoop, LowerCaseKeysActAsCapitals) {
  GameRun lower(ScriptedKeys("\rdhs"));
  GameRun upper(ScriptedKeys("\rDHS"));
  EXPECT_EQ(lower.Screen(), upper.Screen());
  EXPECT_EQ(lower.Flags(), "D--");
  EXPECT_NE(RowText(lower.window, 3).find("Game score: "), std::string::npos);
}

// Keys that mean nothing at the moment leave the screen and the game as they were.
TEST(KeyLoop, DroppedKeysChangeNothing) {
  struct Case {
    const char* name;
    const char* before;
    ScriptedKeys dropped;
  };
  const std::vector<Case> cases = {
      {"digits, Space, Enter, line feed, Escape, Ctrl+C, Ctrl+Z", "\rd",
       ScriptedKeys("0123456789 \r\n\x1b\x03\x1a")},
      {"D in the player's turn", "\rd", ScriptedKeys("Dd")},
      {"H and S when the match is ready", "\r", ScriptedKeys("HhSs")},
      {"H and S when the round is over", "\rds", ScriptedKeys("HS")},
      {"other letters and codes above 127", "\rd", ScriptedKeys("aqzAQZ").Codes({200, 255})},
      {"extended keys whose second code is no command letter", "\rd",
       ScriptedKeys().Extended(59).Extended(80).Extended(133).Extended(3)},
  };
  for (const Case& c : cases) {
    GameRun before{ScriptedKeys(c.before)};
    ScriptedKeys both(c.before);
    ScriptedKeys dropped = c.dropped;
    while (const auto code = dropped.ReadKeyCode()) both.Codes({*code});
    GameRun withDropped{both};
    EXPECT_EQ(withDropped.Screen(), before.Screen()) << c.name;
    EXPECT_EQ(withDropped.Flags(), before.Flags()) << c.name;
    EXPECT_EQ(withDropped.game.LastDealt, before.game.LastDealt) << c.name;
  }
}

TEST(KeyLoop, ExtendedKeysActByTheirSecondCode) {
  GameRun f10(ScriptedKeys("\r").Extended(68));  // F10 is "D"
  EXPECT_EQ(f10.Flags(), "-HS");
  GameRun up(ScriptedKeys("\r").Extended(68).Extended(72));  // Up is "H"
  EXPECT_EQ(up.game.PlayerCount, 3);
  GameRun del(ScriptedKeys("\r").Extended(68).Extended(83));  // Delete is "S"
  EXPECT_EQ(del.Flags(), "D--");
  EXPECT_GE(del.game.DealerCount, 2);
  GameRun alt1(ScriptedKeys("\r").Extended(120));  // Alt+1 is "x"
  EXPECT_TRUE(alt1.exited);
}

TEST(KeyLoop, NInThePlayersTurnAbandonsTheRound) {
  GameRun run(ScriptedKeys("\rdsdn"));
  EXPECT_EQ(run.Flags(), "D--");
  EXPECT_EQ(run.game.DealerScore + run.game.PlayerScore, 0);
  EXPECT_EQ(run.game.LastDealt, 0);
  EXPECT_EQ(RowText(run.window, 3), "Dealer: -               Game score: 0");
  EXPECT_EQ(RowText(run.window, 5), "");

  GameRun again(ScriptedKeys("\rdsdnd"));
  EXPECT_EQ(again.Flags(), "-HS");
  EXPECT_EQ(again.game.PlayerCount, 2);
}

TEST(KeyLoop, TheSeedIsTakenWhenTheHelpScreenIsLeft) {
  GameRun a(ScriptedKeys("\rd"), 42);
  GameRun b(ScriptedKeys("typed first\rd"), 42);
  GameRun c(ScriptedKeys("\rd"), 43);
  EXPECT_EQ(a.game.Deck, b.game.Deck);
  EXPECT_NE(a.game.Deck, c.game.Deck);
}

TEST(KeyLoop, ScoresAddUpOverManyRounds) {
  ScriptedKeys keys("\r");
  for (int round = 0; round < 40; ++round) keys.Type(round % 2 ? "dhs" : "ds");
  GameRun run(keys, 99);
  // Seed 99's 40 rounds, in which the deck runs out three times: 27 for the dealer, 10 for the
  // player and 3 stand-offs. A round scored twice or not at all changes the sum.
  EXPECT_EQ(run.game.DealerScore, 27);
  EXPECT_EQ(run.game.PlayerScore, 10);
  EXPECT_EQ(run.Flags(), "D--");
}

}  // namespace
