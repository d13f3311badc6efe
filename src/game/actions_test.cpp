#include "game/actions.h"

#include <gtest/gtest.h>

#include "cards/hand_value.h"
#include "support/game_fixture.h"
#include "support/golden.h"
#include "support/screen_text.h"

namespace {

using Rows = std::vector<std::string>;

class Round : public GameTable {
 protected:
  // Cards are dealt player, dealer, player, dealer, then as drawn.
  void DealRigged(std::initializer_list<const char*> cards) {
    Rig(cards);
    Deal(game, console);
  }
  std::string Flags() const { return FlagsOf(game); }
  std::string DealerLine() const { return RowText(window, 3); }
  std::string PlayerLine() const { return RowText(window, 15); }
};

TEST_F(Round, NewGameReadiesTheMatch) {
  EXPECT_EQ(Flags(), "D--");
  EXPECT_EQ(game.LastDealt, 0);
  EXPECT_EQ(DealerLine(), "Dealer: -               Game score: 0");
  EXPECT_EQ(PlayerLine(), "Player: -               Game score: 0");
}

TEST_F(Round, DealGivesTwoCardsEachWithTheDealersSecondFaceDown) {
  DealRigged({"10H", "AD", "QC", "KS"});
  EXPECT_EQ(Flags(), "-HS");
  EXPECT_EQ(SlotName(game.PlayerHand, 1), "10H");
  EXPECT_EQ(SlotName(game.DealerHand, 1), "AD");
  EXPECT_EQ(SlotName(game.PlayerHand, 2), "QC");
  EXPECT_EQ(SlotName(game.DealerHand, 2), "KS down");
  EXPECT_EQ(game.LastDealt, 4);
  // An ace as the dealer's first card: its totals count it alone, and stay hidden.
  EXPECT_EQ(game.DealerHard, 1);
  EXPECT_EQ(game.DealerSoft, 11);
  EXPECT_EQ(DealerLine(), "Dealer: ?               Game score: 0");
  EXPECT_EQ(PlayerLine(), "Player: 20              Game score: 0");
  EXPECT_EQ(TextRows(window, {15, 6, 11, 1})[0], "|         |");  // the hole card shows nothing
}

TEST_F(Round, AHitBelow22KeepsThePlayersTurn) {
  DealRigged({"2H", "9D", "3C", "8S", "5H"});
  Hit(game, console);
  EXPECT_EQ(Flags(), "-HS");
  EXPECT_EQ(game.PlayerCount, 3);
  EXPECT_EQ(PlayerLine(), "Player: 10              Game score: 0");
  EXPECT_EQ(TextRows(window, {28, 18, 3, 1})[0], "|5 ");
}

TEST_F(Round, ABustScoresForTheDealerAndNeverShowsTheHoleCard) {
  DealRigged({"10H", "9D", "6C", "8S", "KH"});
  Hit(game, console);
  EXPECT_EQ(Flags(), "D--");
  EXPECT_EQ(game.DealerScore, 1);
  EXPECT_EQ(PlayerLine(), "Player: 26              Game score: 0            You busted!");
  EXPECT_EQ(DealerLine(), "Dealer: ?               Game score: 1");
  EXPECT_EQ(SlotName(game.DealerHand, 2), "8S down");
  EXPECT_EQ(TextRows(window, {15, 6, 11, 1})[0], "|         |");
  EXPECT_EQ(TextColourRows(window, {50, 15, 11, 1})[0], "RRRRRRRRRRR");
}

TEST_F(Round, ADealerWinAfterDrawing) {
  DealRigged({"10H", "6D", "8C", "QS", "3H"});  // dealer 16, draws the 3
  Stay(game, console);
  EXPECT_EQ(Flags(), "D--");
  EXPECT_EQ(game.DealerCount, 3);
  EXPECT_EQ(game.DealerFinal, 19);
  EXPECT_EQ(game.PlayerFinal, 18);
  EXPECT_EQ(game.Winner, "dealer");
  EXPECT_EQ(DealerLine(), "Dealer: 19              Game score: 1            Dealer wins");
  EXPECT_EQ(TextRows(window, {28, 6, 3, 1})[0], "|3 ");  // drawn after the result
}

TEST_F(Round, AStandOffScoresNothing) {
  DealRigged({"10H", "10D", "8C", "8S"});
  Stay(game, console);
  EXPECT_EQ(game.Winner, "");
  EXPECT_EQ(game.DealerScore + game.PlayerScore, 0);
  EXPECT_EQ(DealerLine(), "Dealer: 18              Game score: 0            Stand-off");
  EXPECT_EQ(TextColourRows(window, {50, 3, 9, 1})[0], "YYYYYYYYY");
}

TEST_F(Round, ADealerBustIsThePlayersWin) {
  DealRigged({"10H", "10D", "7C", "6S", "9H"});
  Stay(game, console);
  EXPECT_EQ(game.DealerFinal, 25);
  EXPECT_EQ(game.PlayerScore, 1);
  EXPECT_EQ(DealerLine(), "Dealer: 25              Game score: 0");
  EXPECT_EQ(PlayerLine(), "Player: 17              Game score: 1            You win!");
}

TEST_F(Round, ThePlayersTwoAcesShowAsBlackjackAndTheTurnGoesOn) {
  DealRigged({"AH", "9D", "AC", "8S", "5H"});
  EXPECT_EQ(PlayerLine(), "Player: Blackjack!      Game score: 0");
  EXPECT_EQ(Flags(), "-HS");
  Hit(game, console);
  EXPECT_EQ(game.PlayerHard, 7);
  EXPECT_EQ(game.PlayerSoft, 27);
  EXPECT_EQ(PlayerLine(), "Player: 7/27            Game score: 0");
  Stay(game, console);
  EXPECT_EQ(game.PlayerFinal, 7);
}

TEST_F(Round, TheDealersTwoAcesStandAtOnce) {
  DealRigged({"10H", "AD", "QC", "AS", "5H"});
  Stay(game, console);
  EXPECT_EQ(game.DealerCount, 2);
  EXPECT_EQ(game.DealerFinal, BlackjackMark);
  EXPECT_EQ(game.Winner, "dealer");
  EXPECT_EQ(DealerLine(), "Dealer: Blackjack!      Game score: 1            Dealer wins");
}

TEST_F(Round, ThePlayerStaysWithTheHardTotalWhenTheSoftIsBust) {
  DealRigged({"AH", "10D", "9C", "8S", "5H"});
  Hit(game, console);
  Stay(game, console);
  EXPECT_EQ(game.PlayerFinal, 15);
  EXPECT_EQ(game.Winner, "dealer");
}

TEST_F(Round, AfterThe52ndCardADealGoesOnFromAFreshShuffle) {
  game.LastDealt = 50;
  DealRigged({"10H", "9D"});  // positions 51 and 52
  EXPECT_EQ(game.LastDealt, 2);
  EXPECT_EQ(SlotName(game.PlayerHand, 1), "10H");
  EXPECT_EQ(SlotName(game.DealerHand, 1), "9D");
  EXPECT_EQ(game.PlayerHand[2].Card, game.Deck[1]);  // from the deck shuffled at that moment
  EXPECT_EQ(game.DealerHand[2].Card, game.Deck[2]);
}

TEST_F(Round, AShuffleWhileTheDealerDrawsKeepsTheCardsInHand) {
  game.LastDealt = 48;
  DealRigged({"10H", "2D", "8C", "3S"});  // positions 49..52; the dealer holds 5
  const TCards before = game.DealerHand;
  Stay(game, console);
  EXPECT_EQ(game.DealerHand[1].Card, before[1].Card);
  EXPECT_EQ(game.DealerHand[2].Card, before[2].Card);
  EXPECT_EQ(game.DealerHand[3].Card, game.Deck[1]);
  EXPECT_GE(game.LastDealt, 1);
  EXPECT_LE(game.LastDealt, 4);
}

TEST_F(Round, SixPlayerCardsEndTheHitting) {
  DealRigged({"2H", "10D", "2C", "6S", "2D", "3H", "3C", "4D", "KS"});
  for (int i = 0; i < 4; ++i) Hit(game, console);
  EXPECT_EQ(game.PlayerCount, 6);
  EXPECT_EQ(game.PlayerHard, 16);
  EXPECT_EQ(Flags(), "--S");
  EXPECT_EQ(RowText(window, 17).size(), 77u);
  Stay(game, console);
  EXPECT_EQ(game.DealerFinal, 26);  // the dealer drew the K on its 16
  EXPECT_EQ(game.Winner, "player");
}

TEST_F(Round, ADealerWithSixCardsBelow17StandsWithWhatItHas) {
  DealRigged({"10H", "2D", "9C", "2S", "2H", "3C", "3D", "4S", "KH"});
  Stay(game, console);
  EXPECT_EQ(game.DealerCount, 6);
  EXPECT_EQ(game.DealerFinal, 16);
  EXPECT_EQ(game.Winner, "player");
  EXPECT_EQ(game.LastDealt, 8);  // the K was never dealt
  EXPECT_EQ(DealerLine(), "Dealer: 16              Game score: 0");
}

TEST_F(Round, TheEndOfARoundOnScreen) {
  DealRigged({"AH", "10D", "AC", "6S", "9H"});
  Stay(game, console);
  EXPECT_TRUE(MatchesGolden(window, "round_over"));
}

}  // namespace
