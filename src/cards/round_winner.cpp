/*
 * Settles a round by the first test that applies, equal values before all others.
 */
#include "cards/round_winner.h"

#include "cards/hand_value.h"

std::optional<TSide> DecideWinner(std::int32_t dealerFinal, std::int32_t playerFinal) {
  if (dealerFinal == playerFinal) return std::nullopt;
  // The mark is -21, so compared as a plain total it would lose.
  if (dealerFinal == BlackjackMark) return TSide::Dealer;
  if (playerFinal == BlackjackMark) return TSide::Player;
  if (dealerFinal > 21) return TSide::Player;
  if (playerFinal > dealerFinal) return TSide::Player;
  return TSide::Dealer;
}
