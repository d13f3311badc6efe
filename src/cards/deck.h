#pragma once

#include <cstdint>
#include <functional>

#include "cards/card.h"

// Draws a number below n from the game's generator; the console layer owns the generator.
using TRandomBelow = std::function<std::uint32_t(std::uint32_t n)>;

// Fills the deck in its fixed order: suits 0..3, within each the faces A..K.
void BuildDeck(TCardDeck& deck);

// 50 swaps of two positions drawn independently (they may be equal): exactly 100 draws.
void ShuffleDeck(TCardDeck& deck, const TRandomBelow& randomBelow);

// The position after index (0..52); after the 52nd card the deck is shuffled and dealing
// starts again at 1.
std::int32_t NextCardIndex(std::int32_t index, TCardDeck& deck, const TRandomBelow& randomBelow);
