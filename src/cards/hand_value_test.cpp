#include "cards/hand_value.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/card_names.h"
#include "support/case_name.h"

namespace {

// A hand from labels, all face up; a trailing "_" on a label deals that card face down.
TCards Hand(const std::vector<std::string>& labels) {
  TCards hand;
  std::size_t slot = 1;
  for (std::string label : labels) {
    const bool faceDown = label.back() == '_';
    if (faceDown) label.pop_back();
    hand[slot++] = THandSlot{CardOf(label + "H"), !faceDown};
  }
  return hand;
}

struct HandCase {
  std::vector<std::string> cards;
  int hard;
  int soft;
  int dealer;  // DealerDecision's result
};

// GoogleTest would otherwise print the record's bytes, padding and all.
void PrintTo(const HandCase& c, std::ostream* os) {
  *os << "{";
  for (const std::string& card : c.cards) *os << (&card == c.cards.data() ? "" : " ") << card;
  *os << "} hard " << c.hard << " soft " << c.soft << " dealer " << c.dealer;
}

// "A_6" for an ace and a six; a face-down card is marked "down".
std::string HandName(const testing::TestParamInfo<HandCase>& info) {
  std::string words;
  for (const std::string& card : info.param.cards) {
    words += card.back() == '_' ? card.substr(0, card.size() - 1) + "down " : card + " ";
  }
  return CaseName(words);
}

class HandValues : public testing::TestWithParam<HandCase> {};

TEST_P(HandValues, TotalsAndDealerDecision) {
  const HandCase& c = GetParam();
  const TCards hand = Hand(c.cards);
  const auto count = static_cast<std::int32_t>(c.cards.size());
  std::int32_t hard = 99;
  std::int32_t soft = 99;
  EvaluateHand(hand, count, hard, soft);
  EXPECT_EQ(hard, c.hard);
  EXPECT_EQ(soft, c.soft);
  hard = soft = 99;
  EXPECT_EQ(DealerDecision(hand, count, hard, soft), c.dealer);
  EXPECT_EQ(hard, c.hard);
  EXPECT_EQ(soft, c.soft);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandValues,
    testing::Values(HandCase{{"A", "6"}, 7, 17, 17},  // stands on a soft 17
                    HandCase{{"A", "5"}, 6, 16, 0}, HandCase{{"A", "A", "5"}, 7, 27, 0},
                    HandCase{{"A", "5", "10"}, 16, 26, 0}, HandCase{{"A", "6", "K"}, 17, 27, 17},
                    HandCase{{"10", "6"}, 16, 16, 0}, HandCase{{"Q", "7"}, 17, 17, 17},
                    HandCase{{"10", "6", "9"}, 25, 25, 25},  // bust
                    HandCase{{"A", "A"}, -21, -21, -21},     // Blackjack
                    HandCase{{"A", "A", "A"}, 3, 33, 0}, HandCase{{"A", "K"}, 11, 21, 21},
                    HandCase{{"A", "3", "A", "6"}, 11, 31, 0},  // never one ace 1, one 11
                    HandCase{{"A", "A_"}, 1, 11, 0},            // the second ace still face down
                    HandCase{{"2", "2", "2", "3", "3", "4"}, 16, 16, 0}, HandCase{{}, 0, 0, 0}),
    HandName);

TEST(EvaluateHand, ReadsNoSlotBeyondCountAndCountsBelowOneAsEmpty) {
  const TCards hand = Hand({"A", "A", "9", "9", "9", "9"});
  std::int32_t hard = 0;
  std::int32_t soft = 0;
  EvaluateHand(hand, 2, hard, soft);
  EXPECT_EQ(hard, BlackjackMark);
  EvaluateHand(hand, -3, hard, soft);
  EXPECT_EQ(hard, 0);
  EXPECT_EQ(soft, 0);
}

TEST(EvaluateHand, KnowsTheAceByItsLabelNotItsValue) {
  TCards hand;
  hand[1] = THandSlot{TCard{0, "A", 1}, true};
  hand[2] = THandSlot{TCard{0, "X", 1}, true};  // a value of 1 that is no ace
  std::int32_t hard = 0;
  std::int32_t soft = 0;
  EvaluateHand(hand, 2, hard, soft);
  EXPECT_EQ(hard, 2);
  EXPECT_EQ(soft, 12);
}

TEST(PlayerStandingValue, TakesTheSoftTotalWhenItIs21OrLess) {
  struct Case {
    int hard, soft, expected;
  };
  for (const Case& c : std::vector<Case>{{11, 21, 21},        // ace, 5, 5, or ace, K
                                         {15, 25, 15},        // ace, 9, 5
                                         {11, 31, 11},        // ace, ace, 9
                                         {4, 14, 14},         // ace, 3
                                         {-21, -21, -21}}) {  // two aces
    EXPECT_EQ(PlayerStandingValue(c.hard, c.soft), c.expected) << c.hard << "/" << c.soft;
  }
}

TEST(DecideWinner, SettlesBlackjacksBeforeComparingTotals) {
  struct Case {
    int dealer, player;
    std::optional<TSide> winner;  // none: a stand-off
  };
  for (const Case& c : std::vector<Case>{{17, 17, std::nullopt},
                                         {-21, -21, std::nullopt},
                                         {-21, 21, TSide::Dealer},
                                         {21, -21, TSide::Player},
                                         {25, 12, TSide::Player},
                                         {18, 19, TSide::Player},
                                         {19, 18, TSide::Dealer},
                                         {20, 20, std::nullopt},
                                         {17, 4, TSide::Dealer}}) {
    EXPECT_EQ(DecideWinner(c.dealer, c.player), c.winner) << c.dealer << " vs " << c.player;
  }
}

}  // namespace
