#include "cards/hand_value.h"

#include <algorithm>

namespace {
bool InStandingRange(std::int32_t total) {
  return total >= 17 && total <= 21;
}
}  // namespace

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
  if (hard == 2 && soft == 22) {
    hard = BlackjackMark;
    soft = BlackjackMark;
  }
}

std::int32_t DealerDecision(const TCards& hand, std::int32_t count, std::int32_t& hard,
                            std::int32_t& soft) {
  EvaluateHand(hand, count, hard, soft);
  if (hard == BlackjackMark && soft == BlackjackMark) return BlackjackMark;
  if (InStandingRange(soft)) return soft;
  if (InStandingRange(hard)) return hard;
  if (hard > 21 && soft > 21) return std::min(hard, soft);
  return 0;
}

std::int32_t PlayerStandingValue(std::int32_t hard, std::int32_t soft) {
  return soft <= 21 ? soft : hard;
}

std::optional<TSide> DecideWinner(std::int32_t dealerFinal, std::int32_t playerFinal) {
  if (dealerFinal == playerFinal) return std::nullopt;
  if (dealerFinal == BlackjackMark) return TSide::Dealer;
  if (playerFinal == BlackjackMark) return TSide::Player;
  if (dealerFinal > 21) return TSide::Player;
  if (playerFinal > dealerFinal) return TSide::Player;
  return TSide::Dealer;
}
