#pragma once

#include <cstdint>
#include <string>

#include "cards/one_based.h"

// One playing card, a plain value: copying a card copies all three fields.
struct TCard {
  std::uint32_t Suit = 0;  // 0 Diamond, 1 Club, 2 Heart, 3 Spade
  std::string Face;        // one of the labels of Faces
  std::int32_t Value = 0;  // 1..10: the ace counts 1, J, Q and K count 10

  friend bool operator==(const TCard&, const TCard&) = default;
};

// The 52 cards of the game, positions 1..52.
using TCardDeck = TOneBased<TCard, 52>;

// One place of a hand: its own copy of the card dealt into it.
struct THandSlot {
  TCard Card;
  bool FaceUp = false;

  friend bool operator==(const THandSlot&, const THandSlot&) = default;
};

// A hand: six slots, 1..6. How many are in use is kept beside it by its owner.
using TCards = TOneBased<THandSlot, 6>;

constexpr std::int32_t HandSlots = static_cast<std::int32_t>(TCards::Size);
constexpr std::int32_t DeckSize = static_cast<std::int32_t>(TCardDeck::Size);

// The face labels by face number 1..13.
inline const TOneBased<const char*, 13> Faces = [] {
  TOneBased<const char*, 13> faces;
  const char* labels[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  for (std::size_t i = 1; i <= 13; ++i) faces[i] = labels[i - 1];
  return faces;
}();
