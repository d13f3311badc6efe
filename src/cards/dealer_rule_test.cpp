#include "cards/dealer_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/hand_value.h"
#include "support/card_names.h"
#include "support/case_name.h"

namespace {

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
  const TCards hand = HandOf(c.Cards);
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

}  // namespace
