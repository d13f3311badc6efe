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

struct THandCase {
  std::vector<std::string> Cards;
  int Hard;
  int Soft;
  int Dealer;  // DealerDecision's result
};

// GoogleTest would otherwise print the record's bytes, padding and all.
void PrintTo(const THandCase& c, std::ostream* os) {
  *os << "{";
  for (const std::string& card : c.Cards) *os << (&card == c.Cards.data() ? "" : " ") << card;
  *os << "} hard " << c.Hard << " soft " << c.Soft << " dealer " << c.Dealer;
}

// "A_6" for an ace and a six; a face-down card is marked "down".
std::string HandName(const testing::TestParamInfo<THandCase>& info) {
  std::string words;
  for (const std::string& card : info.param.Cards) {
    words += card.back() == '_' ? card.substr(0, card.size() - 1) + "down " : card + " ";
  }
  return CaseName(words);
}

// NOLINTNEXTLINE(readability-identifier-naming): a test suite, named as its tests are
class HandValues : public testing::TestWithParam<THandCase> {};

TEST_P(HandValues, TotalsAndDealerDecision) {
  const THandCase& c = GetParam();
  const TCards hand = Hand(c.Cards);
  const auto count = static_cast<std::int32_t>(c.Cards.size());
  std::int32_t hard = 99;
  std::int32_t soft = 99;
  EvaluateHand(hand, count, hard, soft);
  EXPECT_EQ(hard, c.Hard);
  EXPECT_EQ(soft, c.Soft);
  hard = soft = 99;
  EXPECT_EQ(DealerDecision(hand, count, hard, soft), c.Dealer);
  EXPECT_EQ(hard, c.Hard);
  EXPECT_EQ(soft, c.Soft);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandValues,
    testing::Values(THandCase{{"A", "6"}, 7, 17, 17},  // stands on a soft 17
                    THandCase{{"A", "5"}, 6, 16, 0}, THandCase{{"A", "A", "5"}, 7, 27, 0},
                    THandCase{{"A", "5", "10"}, 16, 26, 0}, THandCase{{"A", "6", "K"}, 17, 27, 17},
                    THandCase{{"10", "6"}, 16, 16, 0}, THandCase{{"Q", "7"}, 17, 17, 17},
                    THandCase{{"10", "6", "9"}, 25, 25, 25},  // bust
                    THandCase{{"A", "A"}, -21, -21, -21},     // Blackjack
                    THandCase{{"A", "A", "A"}, 3, 33, 0}, THandCase{{"A", "K"}, 11, 21, 21},
                    THandCase{{"A", "3", "A", "6"}, 11, 31, 0},  // never one ace 1, one 11
                    THandCase{{"A", "A_"}, 1, 11, 0},            // the second ace still face down
                    THandCase{{"2", "2", "2", "3", "3", "4"}, 16, 16, 0}, THandCase{{}, 0, 0, 0}),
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
  struct TCase {
    int Hard, Soft, Expected;
  };
  for (const TCase& c : std::vector<TCase>{{11, 21, 21},        // ace, 5, 5, or ace, K
                                           {15, 25, 15},        // ace, 9, 5
                                           {11, 31, 11},        // ace, ace, 9
                                           {4, 14, 14},         // ace, 3
                                           {-21, -21, -21}}) {  // two aces
    EXPECT_EQ(PlayerStandingValue(c.Hard, c.Soft), c.Expected) << c.Hard << "/" << c.Soft;
  }
}

TEST(DecideWinner, SettlesBlackjacksBeforeComparingTotals) {
  struct TCase {
    int Dealer, Player;
    std::optional<TSide> Winner;  // none: a stand-off
  };
  for (const TCase& c : std::vector<TCase>{{17, 17, std::nullopt},
                                           {-21, -21, std::nullopt},
                                           {-21, 21, TSide::Dealer},
                                           {21, -21, TSide::Player},
                                           {25, 12, TSide::Player},
                                           {18, 19, TSide::Player},
                                           {19, 18, TSide::Dealer},
                                           {20, 20, std::nullopt},
                                           {17, 4, TSide::Dealer}}) {
    EXPECT_EQ(DecideWinner(c.Dealer, c.Player), c.Winner) << c.Dealer << " vs " << c.Player;
  }
}

}  // namespace
