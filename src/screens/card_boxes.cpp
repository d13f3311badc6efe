#include "screens/card_boxes.h"

#include <algorithm>

namespace {

constexpr int DealerTop = 5;
constexpr int PlayerTop = 17;
constexpr int FirstColumn = 2;
constexpr int BoxStep = 13;  // 11 columns of box and 2 blank ones
constexpr std::uint8_t MessageColumn = 50;

void Write(TWindow& window, int column, int row, std::string_view text) {
  window.MoveCursor(static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row));
  window.WriteText(text);
}

void DrawBox(TWindow& window, int x, int y) {
  window.SetTextColour(Black);
  Write(window, x, y, "-----------");
  for (int r = 1; r <= 7; ++r) Write(window, x, y + r, "|         |");
  Write(window, x, y + 8, "-----------");
}

void DrawLabels(TWindow& window, int x, int y, const TCard& card,
                const std::array<std::uint8_t, 4>& colours) {
  const std::size_t suit = card.Suit % 4;
  window.SetTextColour(colours[suit]);
  Write(window, x + 1, y + 1, card.Face);
  Write(window, x + 10 - static_cast<int>(card.Face.size()), y + 7, card.Face);
  Write(window, x + 1, y + 4, SuitNames[suit]);
}

}  // namespace

void DrawHand(TWindow& window, const TCards& hand, std::int32_t count, std::string_view who,
              const std::array<std::uint8_t, 4>& colours) {
  const int top = who == "dealer" ? DealerTop : PlayerTop;
  window.SetBackgroundColour(LightGray);
  const std::int32_t last = std::min(count, HandSlots);
  for (std::int32_t i = 1; i <= last; ++i) {
    const int x = FirstColumn + BoxStep * (i - 1);
    const THandSlot& slot = hand[static_cast<std::size_t>(i)];
    DrawBox(window, x, top);
    if (slot.FaceUp) DrawLabels(window, x, top, slot.Card, colours);
  }
  window.SetBackgroundColour(Black);
  window.SetTextColour(LightGray);
}

void ClearTable(TWindow& window) {
  for (int top : {DealerTop, PlayerTop}) {
    for (int row = top; row <= top + 8; ++row) {
      window.MoveCursor(1, static_cast<std::uint8_t>(row));
      window.ClearToEndOfLine();
    }
  }
  for (const std::uint8_t row : {std::uint8_t{3}, std::uint8_t{15}}) {
    window.MoveCursor(MessageColumn, row);
    window.ClearToEndOfLine();
  }
}
