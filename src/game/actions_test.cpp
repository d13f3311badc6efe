#include "game/actions.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "cards/hand_value.h"
#include "support/case_name.h"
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

TEST_F(Round, ThePlayerStaysWithTheHardTotalWhenTheSoftIsBust) {
  DealRigged({"AH", "10D", "9C", "8S", "5H"});
  Hit(game, console);
  Stay(game, console);
  EXPECT_EQ(game.PlayerFinal, 15);
  EXPECT_EQ(game.Winner, TSide::Dealer);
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
  EXPECT_EQ(game.Winner, TSide::Player);
}

TEST_F(Round, TheEndOfARoundOnScreen) {
  DealRigged({"AH", "10D", "AC", "6S", "9H"});
  Stay(game, console);
  EXPECT_TRUE(MatchesGolden(window, "round_over"));
}

// A round that the player stays in at once: the dealer's play, the winner and the scores, on
// screen too.
struct StayCase {
  const char* name;
  std::vector<const char*> cards;  // player, dealer, player, dealer, then as drawn
  std::int32_t dealerCount;
  std::int32_t dealerFinal;
  std::int32_t playerFinal;
  std::optional<TSide> winner;  // none: a stand-off
  std::int32_t dealerScore;
  std::int32_t playerScore;
  std::int32_t lastDealt;
  const char* dealerLine;
  const char* playerLine;
  std::string thirdDealerCard;  // the top of its box's label, blank when it has none
  std::uint8_t messageRow;
  const char* messageColours;
};

void PrintTo(const StayCase& c, std::ostream* os) {
  *os << c.name;
}

class Stays : public Round, public testing::WithParamInterface<StayCase> {};

TEST_P(Stays, TheDealerPlaysAndTheRoundIsScored) {
  const StayCase& c = GetParam();
  Rig(c.cards);
  Deal(game, console);
  Stay(game, console);
  EXPECT_EQ(Flags(), "D--");
  EXPECT_EQ(game.DealerCount, c.dealerCount);
  EXPECT_EQ(game.DealerFinal, c.dealerFinal);
  EXPECT_EQ(game.PlayerFinal, c.playerFinal);
  EXPECT_EQ(game.Winner, c.winner);
  EXPECT_EQ(game.DealerScore, c.dealerScore);
  EXPECT_EQ(game.PlayerScore, c.playerScore);
  EXPECT_EQ(game.LastDealt, c.lastDealt);  // no card dealt beyond the dealer's last
  EXPECT_EQ(DealerLine(), c.dealerLine);
  EXPECT_EQ(PlayerLine(), c.playerLine);
  EXPECT_EQ(TextRows(window, {28, 6, 3, 1})[0], c.thirdDealerCard);  // drawn after the result
  const int length = static_cast<int>(std::string_view(c.messageColours).size());
  EXPECT_EQ(TextColourRows(window, {50, c.messageRow, length, 1})[0], c.messageColours);
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, Stays,
    testing::Values(StayCase{"a dealer win after drawing",
                             {"10H", "6D", "8C", "QS", "3H"},
                             3,
                             19,
                             18,
                             TSide::Dealer,
                             1,
                             0,
                             5,
                             "Dealer: 19              Game score: 1            Dealer wins",
                             "Player: 18              Game score: 0",
                             "|3 ",
                             3,
                             "RRRRRRRRRRR"},
                    StayCase{"a stand-off scores nothing",
                             {"10H", "10D", "8C", "8S"},
                             2,
                             18,
                             18,
                             std::nullopt,
                             0,
                             0,
                             4,
                             "Dealer: 18              Game score: 0            Stand-off",
                             "Player: 18              Game score: 0",
                             "   ",
                             3,
                             "YYYYYYYYY"},
                    StayCase{"a dealer bust is the player's win",
                             {"10H", "10D", "7C", "6S", "9H"},
                             3,
                             25,
                             17,
                             TSide::Player,
                             0,
                             1,
                             5,
                             "Dealer: 25              Game score: 0",
                             "Player: 17              Game score: 1            You win!",
                             "|9 ",
                             15,
                             "GGGGGGGG"},
                    StayCase{"the dealer's two aces stand at once",
                             {"10H", "AD", "QC", "AS", "5H"},
                             2,
                             BlackjackMark,
                             20,
                             TSide::Dealer,
                             1,
                             0,
                             4,
                             "Dealer: Blackjack!      Game score: 1            Dealer wins",
                             "Player: 20              Game score: 0",
                             "   ",
                             3,
                             "RRRRRRRRRRR"},
                    StayCase{"a dealer with six cards below 17 stands with what it has",
                             {"10H", "2D", "9C", "2S", "2H", "3C", "3D", "4S", "KH"},
                             6,
                             16,
                             19,
                             TSide::Player,
                             0,
                             1,
                             8,
                             "Dealer: 16              Game score: 0",
                             "Player: 19              Game score: 1            You win!",
                             "|2 ",
                             15,
                             "GGGGGGGG"},
                    StayCase{"a dealer's six cards with two aces stand on the hard total",
                             {"10H", "2D", "9C", "AS", "AH", "2C", "2H", "2S", "KH"},
                             6,
                             10,
                             19,
                             TSide::Player,
                             0,
                             1,
                             8,
                             "Dealer: 10              Game score: 0",
                             "Player: 19              Game score: 1            You win!",
                             "|A ",
                             15,
                             "GGGGGGGG"}),
    [](const testing::TestParamInfo<StayCase>& round) { return CaseName(round.param.name); });

}  // namespace
