/*
 * Picks the dealer's result from the totals EvaluateHand writes, the first matching test winning:
 * Blackjack, soft total, hard total, bust.
 */
#include "cards/dealer_rule.h"

#include <algorithm>

#include "cards/hand_value.h"

namespace {
bool InStandingRange(std::int32_t total) {
  return total >= 17 && total <= 21;
}
}  // namespace

std::int32_t DealerDecision(const TCards& hand, std::int32_t count, std::int32_t& hard,
                            std::int32_t& soft) {
  EvaluateHand(hand, count, hard, soft);
  if (hard == BlackjackMark && soft == BlackjackMark) return BlackjackMark;
  if (InStandingRange(soft)) return soft;
  // Reached when soft overshoots: A, 6, K is soft 27 but stands on hard 17.
  if (InStandingRange(hard)) return hard;
  // Bust needs both totals over 21; A, 5, 10 (hard 16, soft 26) still draws.
  if (hard > 21 && soft > 21) return std::min(hard, soft);
  return 0;
}
