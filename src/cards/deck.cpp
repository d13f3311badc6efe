/*
 * Lays out the 52 cards, shuffles them in place and steps through them, each shuffle starting from
 * the order the deck is then in.
 */
#include "cards/deck.h"

#include <utility>

void BuildDeck(TCardDeck& deck) {
  std::size_t n = 0;
  for (std::uint32_t suit = 0; suit <= 3; ++suit) {
    for (std::int32_t face = 1; face <= 13; ++face) {
      ++n;
      deck[n] = TCard{suit, Faces[static_cast<std::size_t>(face)], face <= 10 ? face : 10};
    }
  }
}

void ShuffleDeck(TCardDeck& deck, const TRandomBelow& randomBelow) {
  constexpr std::uint32_t size = TCardDeck::Size;
  for (int swap = 0; swap < 50; ++swap) {
    // Draws are 0..51 but positions 1..52: a draw of 42 means position 43.
    const std::size_t first = randomBelow(size) + 1;
    const std::size_t second = randomBelow(size) + 1;
    std::swap(deck[first], deck[second]);
  }
}

std::int32_t NextCardIndex(std::int32_t index, TCardDeck& deck, const TRandomBelow& randomBelow) {
  const std::int32_t next = index + 1;
  if (next <= DeckSize) return next;
  ShuffleDeck(deck, randomBelow);
  return 1;
}
