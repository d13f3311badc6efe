/*
 * Runs DecideWinner over a table of final values that reaches each of its return statements.
 */
#include "cards/round_winner.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

TEST(DecideWinner, SettlesBlackjacksBeforeComparingTotals) {
  struct TCase {
    int Dealer, Player;
    std::optional<TSide> Winner;  // none: a stand-off
  };
  // The order of the tests shows in rows where the lower number wins: -21 beats 21 as a Blackjack,
  // and 12 beats 25 because the dealer is over 21.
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
