#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "cards/card.h"
#include "cards/side.h"
#include "console/window.h"

// Suit labels and the colours of a card's labels, by the card's Suit.
inline const std::array<std::string, 4> SuitNames = {" Diamond", "  Club", "  Heart", "  Spade"};
constexpr std::array<std::uint8_t, 4> SuitColours = {Red, Black, Red, Black};

// Draws slots 1..count of a side's hand as card boxes in that side's area; a face-down card is an
// empty box. Leaves the background Black and the text LightGray.
void DrawHand(TWindow& window, const TCards& hand, std::int32_t count, TSide side);

// Blanks both card areas and both message places in the current colours.
void ClearTable(TWindow& window);
