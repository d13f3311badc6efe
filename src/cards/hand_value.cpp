/*
 * Adds up a hand both ways in one pass, then picks the total to stand on.
 */
#include "cards/hand_value.h"

#include <algorithm>

void EvaluateHand(const TCards& hand, std::int32_t count, std::int32_t& hard, std::int32_t& soft) {
  hard = 0;
  soft = 0;
  const std::int32_t last = std::min(count, HandSlots);
  for (std::int32_t i = 1; i <= last; ++i) {
    const THandSlot& slot = hand[static_cast<std::size_t>(i)];
    if (!slot.FaceUp) continue;
    hard += slot.Card.Value;
    soft += slot.Card.Face == "A" ? 11 : slot.Card.Value;
  }
  // Only two aces give 2 and 22: an ace with another card of value 1 gives 2 and 12.
  if (hard == 2 && soft == 22) {
    hard = BlackjackMark;
    soft = BlackjackMark;
  }
}

std::int32_t PlayerStandingValue(std::int32_t hard, std::int32_t soft) {
  return soft <= 21 ? soft : hard;
}
