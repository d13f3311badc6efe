/*
 * Draws hands as boxes of text and blanks the places that a round writes to. DrawHand sets the
 * gray background once; the boxes and labels then change only the text colour, so both stand on
 * that gray.
 */
#include "screens/card_boxes.h"

#include <algorithm>
#include <string_view>

#include "screens/layout.h"

namespace {

// A box's top and bottom edge, and a row of its sides.
constexpr std::string_view Edge = "-----------";
constexpr std::string_view Side = "|         |";
static_assert(Edge.size() == CardWidth && Side.size() == CardWidth);

void Write(TWindow& window, int column, int row, std::string_view text) {
  window.MoveCursor(static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row));
  window.WriteText(text);
}

void DrawBox(TWindow& window, int x, int y) {
  window.SetTextColour(Black);
  Write(window, x, y, Edge);
  // Rows 1 to 7 of the nine are sides; rows 0 and 8 are the edges.
  for (int r = 1; r < CardHeight - 1; ++r) Write(window, x, y + r, Side);
  Write(window, x, y + CardHeight - 1, Edge);
}

void DrawLabels(TWindow& window, int x, int y, const TCard& card) {
  const std::size_t suit = card.Suit % 4;
  window.SetTextColour(SuitColours[suit]);
  Write(window, x + 1, y + 1, card.Face);
  // Aligned right inside the box: with x = 2, "10" starts at 2 + 11 - 1 - 2 = 10 and ends at 11,
  // beside the side at 12.
  Write(window, x + CardWidth - 1 - static_cast<int>(card.Face.size()), y + CardHeight - 2,
        card.Face);
  Write(window, x + 1, y + CardHeight / 2, SuitNames[suit]);
}

}  // namespace

void DrawHand(TWindow& window, const TCards& hand, std::int32_t count, TSide side) {
  const int top = side == TSide::Dealer ? DealerCardsTop : PlayerCardsTop;
  window.SetBackgroundColour(LightGray);
  // Slot 0 is skipped, and a count above HandSlots is cut to it.
  const std::int32_t last = std::min(count, HandSlots);
  for (std::int32_t i = 1; i <= last; ++i) {
    const int x = CardsFirstColumn + CardStep * (i - 1);
    const THandSlot& slot = hand[static_cast<std::size_t>(i)];
    DrawBox(window, x, top);
    if (slot.FaceUp) DrawLabels(window, x, top, slot.Card);
  }
  window.SetBackgroundColour(Black);
  window.SetTextColour(LightGray);
}

void ClearTable(TWindow& window) {
  for (int top : {DealerCardsTop, PlayerCardsTop}) {
    for (int row = top; row < top + CardHeight; ++row) {
      window.MoveCursor(1, static_cast<std::uint8_t>(row));
      window.ClearToEndOfLine();
    }
  }
  // Blanked only from MessageColumn on, so the values and scores to its left stay.
  for (std::uint8_t row : {DealerStatusRow, PlayerStatusRow}) {
    window.MoveCursor(MessageColumn, row);
    window.ClearToEndOfLine();
  }
}
