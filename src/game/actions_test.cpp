/*
 * Plays rounds by calling the actions directly on a rigged deck, then checks the game's fields and
 * what the window shows. A test puts the cards it needs next in the deck, deals, and hits or
 * stays; the fixture's game, console and window carry the state from one call to the next. Single
 * tests cover the deal, hits, busts, aces and a shuffle in the middle of a round. The table at the
 * end covers rounds where the player stays at once.
 */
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

using TRows = std::vector<std::string>;

// Adds to the shared table a deal from named cards and the text of the two status rows.
class TRound : public GameTable {
 protected:
  // Cards are dealt player, dealer, player, dealer, then as drawn.
  void DealRigged(std::initializer_list<const char*> cards) {
    // The cards must be in place before the deal reads them. They go after LastDealt, so a test
    // that changes that position does so first.
    Rig(cards);
    Deal(Game, Console);
  }
  std::string DealerLine() const { return RowText(Window, 3); }
  std::string PlayerLine() const { return RowText(Window, 15); }
};

// No action is called here: the checks describe the table as the fixture hands it over. The flags
// read D, H, S, with a dash for a key that may not act.
TEST_F(TRound, NewGameReadiesTheMatch) {
  EXPECT_EQ(Flags(), "D--");
  // Dealing moves on before it reads, so 0 makes position 1 the first card dealt.
  EXPECT_EQ(Game.LastDealt, 0);
  EXPECT_EQ(DealerLine(), "Dealer: -               Game score: 0");
  EXPECT_EQ(PlayerLine(), "Player: -               Game score: 0");
}

TEST_F(TRound, DealGivesTwoCardsEachWithTheDealersSecondFaceDown) {
  DealRigged({"10H", "AD", "QC", "KS"});
  EXPECT_EQ(Flags(), "-HS");
  EXPECT_EQ(SlotName(Game.PlayerHand, 1), "10H");
  EXPECT_EQ(SlotName(Game.DealerHand, 1), "AD");
  EXPECT_EQ(SlotName(Game.PlayerHand, 2), "QC");
  EXPECT_EQ(SlotName(Game.DealerHand, 2), "KS down");
  EXPECT_EQ(Game.LastDealt, 4);
  // An ace as the dealer's first card: its totals count it alone, and stay hidden.
  EXPECT_EQ(Game.DealerHard, 1);
  EXPECT_EQ(Game.DealerSoft, 11);
  // With the hole card down, Deal passes no dealer value to the status line, so the 11 held in the
  // game does not leak to the screen.
  EXPECT_EQ(DealerLine(), "Dealer: ?               Game score: 0");
  EXPECT_EQ(PlayerLine(), "Player: 20              Game score: 0");
  // The area is column, row, width and height: the top label row of the dealer's second box, 11
  // columns wide.
  EXPECT_EQ(TextRows(Window, {15, 6, 11, 1})[0], "|         |");  // the hole card shows nothing
}

TEST_F(TRound, AHitBelow22KeepsThePlayersTurn) {
  DealRigged({"2H", "9D", "3C", "8S", "5H"});
  Hit(Game, Console);
  EXPECT_EQ(Flags(), "-HS");
  EXPECT_EQ(Game.PlayerCount, 3);
  // 2 + 3 + 5, with no ace and so only one total.
  EXPECT_EQ(PlayerLine(), "Player: 10              Game score: 0");
  EXPECT_EQ(TextRows(Window, {28, 18, 3, 1})[0], "|5 ");
}

TEST_F(TRound, ABustScoresForTheDealerAndNeverShowsTheHoleCard) {
  DealRigged({"10H", "9D", "6C", "8S", "KH"});
  Hit(Game, Console);
  EXPECT_EQ(Flags(), "D--");
  EXPECT_EQ(Game.DealerScore, 1);
  // 10 + 6 + 10 is 26. Hit shows the result before it redraws the status, so this also checks that
  // the redraw leaves the message standing.
  EXPECT_EQ(PlayerLine(), "Player: 26              Game score: 0            You busted!");
  EXPECT_EQ(DealerLine(), "Dealer: ?               Game score: 1");
  // A bust ends the round without the dealer's turn, which is where the hole card would be turned.
  EXPECT_EQ(SlotName(Game.DealerHand, 2), "8S down");
  EXPECT_EQ(TextRows(Window, {15, 6, 11, 1})[0], "|         |");
  EXPECT_EQ(TextColourRows(Window, {50, 15, 11, 1})[0], "RRRRRRRRRRR");
}

TEST_F(TRound, ThePlayersTwoAcesShowAsBlackjackAndTheTurnGoesOn) {
  DealRigged({"AH", "9D", "AC", "8S", "5H"});
  EXPECT_EQ(PlayerLine(), "Player: Blackjack!      Game score: 0");
  EXPECT_EQ(Flags(), "-HS");
  Hit(Game, Console);
  EXPECT_EQ(Game.PlayerHard, 7);
  // Both aces count 11 in the soft total: 11 + 11 + 5 is 27, against a hard 1 + 1 + 5.
  EXPECT_EQ(Game.PlayerSoft, 27);
  EXPECT_EQ(PlayerLine(), "Player: 7/27            Game score: 0");
  Stay(Game, Console);
  // The soft 27 is above 21, so the hand stands on its hard total.
  EXPECT_EQ(Game.PlayerFinal, 7);
}

TEST_F(TRound, ThePlayerStaysWithTheHardTotalWhenTheSoftIsBust) {
  DealRigged({"AH", "10D", "9C", "8S", "5H"});
  Hit(Game, Console);
  Stay(Game, Console);
  // The soft total is 11 + 9 + 5 = 25, so 1 + 9 + 5 counts, and it loses to the dealer's 18.
  EXPECT_EQ(Game.PlayerFinal, 15);
  EXPECT_EQ(Game.Winner, TSide::Dealer);
}

TEST_F(TRound, AfterThe52ndCardADealGoesOnFromAFreshShuffle) {
  // Set before the cards are rigged, so that the two named ones are the last of the deck and the
  // third card dealt needs the shuffle.
  Game.LastDealt = 50;
  DealRigged({"10H", "9D"});  // positions 51 and 52
  EXPECT_EQ(Game.LastDealt, 2);
  // Dealt before the shuffle and kept as copies in the hand, so the new order of the deck must not
  // alter them.
  EXPECT_EQ(SlotName(Game.PlayerHand, 1), "10H");
  EXPECT_EQ(SlotName(Game.DealerHand, 1), "9D");
  // Compared with the deck itself, because the test does not fix the order that the shuffle gives.
  EXPECT_EQ(Game.PlayerHand[2].Card, Game.Deck[1]);  // from the deck shuffled at that moment
  EXPECT_EQ(Game.DealerHand[2].Card, Game.Deck[2]);
}

TEST_F(TRound, AShuffleWhileTheDealerDrawsKeepsTheCardsInHand) {
  Game.LastDealt = 48;
  // The fourth card is the 52nd. The dealer's 2 + 3 forces a draw, and that draw starts with the
  // shuffle.
  DealRigged({"10H", "2D", "8C", "3S"});  // positions 49..52; the dealer holds 5
  const TCards before = Game.DealerHand;
  Stay(Game, Console);
  EXPECT_EQ(Game.DealerHand[1].Card, before[1].Card);
  EXPECT_EQ(Game.DealerHand[2].Card, before[2].Card);
  EXPECT_EQ(Game.DealerHand[3].Card, Game.Deck[1]);
  // One draw is certain and four fill the dealer's hand to six cards. How many it takes depends on
  // the shuffled cards, so only the range is checked.
  EXPECT_GE(Game.LastDealt, 1);
  EXPECT_LE(Game.LastDealt, 4);
}

TEST_F(TRound, SixPlayerCardsEndTheHitting) {
  // The player gets 2, 2, 2, 3, 3, 4 for 16, and the dealer 10 and 6. The king is left for the
  // dealer's draw.
  DealRigged({"2H", "10D", "2C", "6S", "2D", "3H", "3C", "4D", "KS"});
  for (int i = 0; i < 4; ++i) Hit(Game, Console);
  EXPECT_EQ(Game.PlayerCount, 6);
  EXPECT_EQ(Game.PlayerHard, 16);
  // H is off because a seventh card has no slot; D stays off because the round is not decided yet.
  EXPECT_EQ(Flags(), "--S");
  // The boxes start 13 columns apart, the second at 15, so the sixth starts at 67 and its right
  // edge is column 77.
  EXPECT_EQ(RowText(Window, 17).size(), 77u);
  Stay(Game, Console);
  EXPECT_EQ(Game.DealerFinal, 26);  // the dealer drew the K on its 16
  // A dealer above 21 loses even to a hand of 16.
  EXPECT_EQ(Game.Winner, TSide::Player);
}

TEST_F(TRound, TheEndOfARoundOnScreen) {
  // Brings much of the screen into one picture: two aces for the player, the hole card turned, a
  // third dealer card that takes 16 to 25, and the result.
  DealRigged({"AH", "10D", "AC", "6S", "9H"});
  Stay(Game, Console);
  EXPECT_TRUE(MatchesGolden(Window, "round_over"));
}

// A round that the player stays in at once: the dealer's play, the winner and the scores, on
// screen too.
struct TStayCase {
  const char* Name;
  std::vector<const char*> Cards;  // player, dealer, player, dealer, then as drawn
  std::int32_t DealerCount;
  // The value the dealer stands with: above 21 after a bust, or BlackjackMark for two aces.
  std::int32_t DealerFinal;
  std::int32_t PlayerFinal;
  std::optional<TSide> Winner;  // none: a stand-off
  std::int32_t DealerScore;
  std::int32_t PlayerScore;
  // Four for the deal plus one for each card the dealer draws. Some cases list a further card,
  // which must stay in the deck.
  std::int32_t LastDealt;
  // The whole row, including the result message when the dealer wins or nobody does; a player's
  // win is announced on the player's row.
  const char* DealerLine;
  const char* PlayerLine;
  std::string ThirdDealerCard;  // the top of its box's label, blank when it has none
  // Row 3 or 15, the same rows as the two status lines.
  std::uint8_t MessageRow;
  // One letter for each character of the message, so its length also sets how many columns are
  // read.
  const char* MessageColours;
};

void PrintTo(const TStayCase& c, std::ostream* os) {
  *os << c.Name;
}

// TRound already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class TStays : public TRound, public testing::WithParamInterface<TStayCase> {};

TEST_P(TStays, TheDealerPlaysAndTheRoundIsScored) {
  const TStayCase& c = GetParam();
  // Rigged and dealt separately because DealRigged takes an initializer list and the case holds a
  // vector.
  Rig(c.Cards);
  Deal(Game, Console);
  Stay(Game, Console);
  EXPECT_EQ(Flags(), "D--");
  EXPECT_EQ(Game.DealerCount, c.DealerCount);
  EXPECT_EQ(Game.DealerFinal, c.DealerFinal);
  EXPECT_EQ(Game.PlayerFinal, c.PlayerFinal);
  EXPECT_EQ(Game.Winner, c.Winner);
  EXPECT_EQ(Game.DealerScore, c.DealerScore);
  EXPECT_EQ(Game.PlayerScore, c.PlayerScore);
  EXPECT_EQ(Game.LastDealt, c.LastDealt);  // no card dealt beyond the dealer's last
  EXPECT_EQ(DealerLine(), c.DealerLine);
  EXPECT_EQ(PlayerLine(), c.PlayerLine);
  EXPECT_EQ(TextRows(Window, {28, 6, 3, 1})[0], c.ThirdDealerCard);  // drawn after the result
  const int length = static_cast<int>(std::string_view(c.MessageColours).size());
  EXPECT_EQ(TextColourRows(Window, {50, c.MessageRow, length, 1})[0], c.MessageColours);
}

// Covers each winner and each way the dealer stops: at 17 or more, bust, two aces, or six cards.
// In the last case the aces make the soft total 30, so the dealer draws on below 17 and stands on
// 2 + 1 + 1 + 2 + 2 + 2 = 10. Both six-card cases leave a king next in the deck, and LastDealt 8
// shows it was not drawn.
INSTANTIATE_TEST_SUITE_P(
    Rounds, TStays,
    testing::Values(TStayCase{"a dealer win after drawing",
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
                    TStayCase{"a stand-off scores nothing",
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
                    TStayCase{"a dealer bust is the player's win",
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
                    TStayCase{"the dealer's two aces stand at once",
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
                    TStayCase{"a dealer with six cards below 17 stands with what it has",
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
                    TStayCase{"a dealer's six cards with two aces stand on the hard total",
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
    [](const testing::TestParamInfo<TStayCase>& round) { return CaseName(round.param.Name); });

}  // namespace
