#pragma once

#include <cstdint>
#include <optional>

#include "cards/card.h"
#include "cards/side.h"

// Everything the game knows, from start to exit. Game control owns it and passes it by reference.
struct TGameState {
  TCardDeck Deck;
  TCards DealerHand;
  TCards PlayerHand;
  std::int32_t DealerCount = 0;
  std::int32_t PlayerCount = 0;
  std::int32_t LastDealt = 0;  // deck position of the card dealt last; 0: none since the shuffle
  std::int32_t DealerHard = 0;
  std::int32_t DealerSoft = 0;
  std::int32_t PlayerHard = 0;
  std::int32_t PlayerSoft = 0;
  std::int32_t DealerFinal = 0;  // standing values of the round that Stay ended last
  std::int32_t PlayerFinal = 0;
  std::int32_t DealerScore = 0;  // rounds won in this match
  std::int32_t PlayerScore = 0;
  std::optional<TSide> Winner;  // of the round that Stay ended last; none: a stand-off
  bool CanDeal = false;
  bool CanHit = false;
  bool CanStay = false;

  friend bool operator==(const TGameState&, const TGameState&) = default;
};
