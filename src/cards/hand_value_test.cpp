/*
 * Checks which slots and cards count towards a hand's totals, and which of the two totals the
 * player stands with.
 */
#include "cards/hand_value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/card_names.h"

namespace {

TEST(EvaluateHand, ReadsNoSlotBeyondCountAndCountsBelowOneAsEmpty) {
  const TCards hand = HandOf({"A", "A", "9", "9", "9", "9"});
  std::int32_t hard = 0;
  std::int32_t soft = 0;
  // One nine more would make the totals 11 and 31, so the mark shows that reading stopped at slot
  // 2.
  EvaluateHand(hand, 2, hard, soft);
  EXPECT_EQ(hard, BlackjackMark);
  // Both totals still hold the mark from the call before; the zeros show that they are reset even
  // when no slot is read.
  EvaluateHand(hand, -3, hard, soft);
  EXPECT_EQ(hard, 0);
  EXPECT_EQ(soft, 0);
}

TEST(EvaluateHand, KnowsTheAceByItsLabelNotItsValue) {
  TCards hand;
  hand[1] = THandSlot{.Card = TCard{.Suit = 0, .Face = "A", .Value = 1}, .FaceUp = true};
  // A value of 1 that is no ace.
  hand[2] = THandSlot{.Card = TCard{.Suit = 0, .Face = "X", .Value = 1}, .FaceUp = true};
  std::int32_t hard = 0;
  std::int32_t soft = 0;
  EvaluateHand(hand, 2, hard, soft);
  EXPECT_EQ(hard, 2);
  // Soft 12 is 11 for the ace and 1 for the X.
  EXPECT_EQ(soft, 12);
}

TEST(PlayerStandingValue, TakesTheSoftTotalWhenItIs21OrLess) {
  struct TCase {
    int Hard, Soft, Expected;
  };
  // The mark is below 21, so it passes as a soft total and comes back unchanged.
  for (const TCase& c : std::vector<TCase>{{11, 21, 21},        // ace, 5, 5, or ace, K
                                           {15, 25, 15},        // ace, 9, 5
                                           {11, 31, 11},        // ace, ace, 9
                                           {4, 14, 14},         // ace, 3
                                           {-21, -21, -21}}) {  // two aces
    EXPECT_EQ(PlayerStandingValue(c.Hard, c.Soft), c.Expected) << c.Hard << "/" << c.Soft;
  }
}

}  // namespace
