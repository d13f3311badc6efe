/*
 * Plays whole sessions from scripted keys on a window model and checks what they leave: the
 * result, the command flags, the counts and scores, and the screen. A run is finished by the time
 * its object is built, so the tests feed the keys up front and look only at the end state. Enter
 * in a script leaves the help screen, and a fixed seed makes the cards repeatable.
 */
#include "game/key_loop.h"

#include <gtest/gtest.h>

#include "support/game_model.h"
#include "support/golden.h"
#include "support/screen_text.h"
#include "support/scripted_keys.h"

namespace {

// One run of the program on a window model, from the help screen until the keys end or X.
struct TGameRun : TGameModel {
  // The base with its window, keys and game is built before Exited is set, so Play can run the
  // session inside the initialiser.
  explicit TGameRun(TScriptedKeys script, std::uint32_t seed = 7)
      : TGameModel(std::move(script)), Exited(Play(seed)) {}
  std::string Screen() const { return ScreenDump(Window); }

  bool Exited;
};

TEST(KeyLoop, StartsWithTheHelpScreenThenAReadyMatch) {
  TGameRun run(TScriptedKeys("\r"));
  EXPECT_FALSE(run.Exited);  // the keys ended
  EXPECT_EQ(run.Flags(), "D--");
  EXPECT_FALSE(run.Window.CursorVisible());
  EXPECT_EQ(RowText(run.Window, 1), "Simple Blackjack game for 1 player.");
}

TEST(KeyLoop, KeysEndingOnTheHelpScreenEndTheProgram) {
  TGameRun run(TScriptedKeys("abc"));
  EXPECT_FALSE(run.Exited);
  // No flag was ever set, as the session ended before NewGame.
  EXPECT_EQ(run.Flags(), "---");
}

TEST(KeyLoop, XEndsTheProgramInEveryStateWithABlankScreen) {
  // In turn: a ready match with either case of X, the player's turn, a finished round, a deal with
  // many hits, and a match begun anew in mid-round.
  for (const char* keys : {"\rx", "\rX", "\rdx", "\rdsx", "\rdhhhhhhx", "\rdnx"}) {
    TGameRun run{TScriptedKeys(keys).Type("d")};
    EXPECT_TRUE(run.Exited) << keys;
    EXPECT_EQ(run.Keys.Remaining(), 1u) << keys;  // nothing is read after X
    EXPECT_EQ(TextRows(run.Window), std::vector<std::string>(28, std::string(78, ' '))) << keys;
    EXPECT_EQ(BackgroundRows(run.Window), std::vector<std::string>(28, std::string(78, 'k')));
    EXPECT_EQ(TextColourRows(run.Window)[0], std::string(78, 'C'));
    EXPECT_EQ(run.Window.CursorColumn(), 1);
    EXPECT_EQ(run.Window.CursorRow(), 1);
    EXPECT_FALSE(run.Window.CursorVisible());
  }
}

TEST(KeyLoop, LowerCaseKeysActAsCapitals) {
  TGameRun lower(TScriptedKeys("\rdhs"));
  TGameRun upper(TScriptedKeys("\rDHS"));
  EXPECT_EQ(lower.Screen(), upper.Screen());
  EXPECT_EQ(lower.Flags(), "D--");
  EXPECT_NE(RowText(lower.Window, 3).find("Game score: "), std::string::npos);
}

// Keys that mean nothing at the moment leave the screen and the game as they were.
TEST(KeyLoop, DroppedKeysChangeNothing) {
  struct TCase {
    const char* Name;
    const char* Before;
    TScriptedKeys Dropped;
  };
  const std::vector<TCase> cases = {
      {"digits, Space, Enter, line feed, Escape, Ctrl+C, Ctrl+Z", "\rd",
       TScriptedKeys("0123456789 \r\n\x1b\x03\x1a")},
      {"D in the player's turn", "\rd", TScriptedKeys("Dd")},
      {"H and S when the match is ready", "\r", TScriptedKeys("HhSs")},
      {"H and S when the round is over", "\rds", TScriptedKeys("HS")},
      {"other letters and codes above 127", "\rd", TScriptedKeys("aqzAQZ").Codes({200, 255})},
      {"extended keys whose second code is no command letter", "\rd",
       TScriptedKeys().Extended(59).Extended(80).Extended(133).Extended(3)},
  };
  for (const TCase& c : cases) {
    TGameRun before{TScriptedKeys(c.Before)};
    TScriptedKeys both(c.Before);
    // Reading uses a script up, so a copy is drained; its raw codes go over one by one, the 0 of
    // an extended key included.
    TScriptedKeys dropped = c.Dropped;
    while (const auto code = dropped.ReadKeyCode()) both.Codes({*code});
    TGameRun withDropped{both};
    EXPECT_EQ(withDropped.Screen(), before.Screen()) << c.Name;
    EXPECT_EQ(withDropped.Flags(), before.Flags()) << c.Name;
    // A card taken without being shown would still move this.
    EXPECT_EQ(withDropped.Game.LastDealt, before.Game.LastDealt) << c.Name;
  }
}

TEST(KeyLoop, ExtendedKeysActByTheirSecondCode) {
  TGameRun f10(TScriptedKeys("\r").Extended(68));  // F10 is "D"
  EXPECT_EQ(f10.Flags(), "-HS");
  TGameRun up(TScriptedKeys("\r").Extended(68).Extended(72));  // Up is "H"
  // Two cards from the deal and one from the hit.
  EXPECT_EQ(up.Game.PlayerCount, 3);
  TGameRun del(TScriptedKeys("\r").Extended(68).Extended(83));  // Delete is "S"
  EXPECT_EQ(del.Flags(), "D--");
  EXPECT_GE(del.Game.DealerCount, 2);
  TGameRun alt1(TScriptedKeys("\r").Extended(120));  // Alt+1 is "x"
  EXPECT_TRUE(alt1.Exited);
}

TEST(KeyLoop, NInThePlayersTurnAbandonsTheRound) {
  // The first round is finished and the second is open when N comes, so any score and the dealt
  // cards both have to go.
  TGameRun run(TScriptedKeys("\rdsdn"));
  EXPECT_EQ(run.Flags(), "D--");
  EXPECT_EQ(run.Game.DealerScore + run.Game.PlayerScore, 0);
  EXPECT_EQ(run.Game.LastDealt, 0);
  EXPECT_EQ(RowText(run.Window, 3), "Dealer: -               Game score: 0");
  EXPECT_EQ(RowText(run.Window, 5), "");

  TGameRun again(TScriptedKeys("\rdsdnd"));
  EXPECT_EQ(again.Flags(), "-HS");
  EXPECT_EQ(again.Game.PlayerCount, 2);
}

TEST(KeyLoop, TheSeedIsTakenWhenTheHelpScreenIsLeft) {
  TGameRun a(TScriptedKeys("\rd"), 42);
  // Keys typed before Enter must not change the deck that seed 42 gives.
  TGameRun b(TScriptedKeys("typed first\rd"), 42);
  TGameRun c(TScriptedKeys("\rd"), 43);
  EXPECT_EQ(a.Game.Deck, b.Game.Deck);
  EXPECT_NE(a.Game.Deck, c.Game.Deck);
}

TEST(KeyLoop, ScoresAddUpOverManyRounds) {
  TScriptedKeys keys("\r");
  // Rounds 0, 2, 4 and so on stay at once, the odd ones hit first. Should the hit end a round, its
  // S finds CanStay false and is dropped.
  for (int round = 0; round < 40; ++round) keys.Type(round % 2 ? "dhs" : "ds");
  TGameRun run(keys, 99);
  // Seed 99's 40 rounds, in which the deck runs out three times: 27 for the dealer, 10 for the
  // player and 3 stand-offs. A round scored twice or not at all changes the sum.
  EXPECT_EQ(run.Game.DealerScore, 27);
  EXPECT_EQ(run.Game.PlayerScore, 10);
  EXPECT_EQ(run.Flags(), "D--");
}

}  // namespace
