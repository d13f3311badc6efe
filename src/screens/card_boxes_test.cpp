/*
 * Checks the drawn table by its text, text colours, backgrounds and the attribute left behind, on
 * windows of 78 by 28. The rectangles given to the helpers are column, row, width and height. The
 * later tests lay the title, status lines, legend and cards together, to show what clearing spares
 * and how whole screens look.
 */
#include "screens/card_boxes.h"

#include <gtest/gtest.h>

#include "screens/messages.h"
#include "screens/status_line.h"
#include "screens/title.h"
#include "support/card_names.h"
#include "support/golden.h"
#include "support/screen_text.h"

namespace {

using TRows = std::vector<std::string>;

// Fills from slot 1, because DrawHand reads slots 1..count and leaves slot 0 alone.
TCards Hand(std::initializer_list<THandSlot> slots) {
  TCards hand;
  std::size_t i = 1;
  for (const THandSlot& slot : slots) hand[i++] = slot;
  return hand;
}

const THandSlot TenOfHearts{.Card = CardOf("10H"), .FaceUp = true};
// Holds a real card, so a label drawn despite FaceUp being false would appear in the expected
// rows.
const THandSlot FaceDown{.Card = CardOf("KS"), .FaceUp = false};

TEST(DrawHand, AFaceUpTenBesideAFaceDownCard) {
  TWindow window(78, 28);
  DrawHand(window, Hand({TenOfHearts, FaceDown}), 2, TSide::Player);
  // The 26 columns are a blank, the box at 2..12, two blanks, the box at 15..25 and a blank.
  EXPECT_EQ(TextRows(window, {1, 17, 26, 9}), (TRows{
                                                  " -----------  ----------- ",
                                                  " |10       |  |         | ",
                                                  " |         |  |         | ",
                                                  " |         |  |         | ",
                                                  " |  Heart  |  |         | ",
                                                  " |         |  |         | ",
                                                  " |         |  |         | ",
                                                  " |       10|  |         | ",
                                                  " -----------  ----------- ",
                                              }));
  // One letter for each cell's text colour: k black, r red, w light gray where nothing was drawn.
  // The last row here is 21, the suit's row, where "  Heart" colours seven cells.
  EXPECT_EQ(
      TextColourRows(window, {1, 18, 26, 4}),
      (TRows{
          "wkrrkkkkkkkkwwkkkkkkkkkkkw", "wkkkkkkkkkkkwwkkkkkkkkkkkw", "wkkkkkkkkkkkwwkkkkkkkkkkkw",
          "wkrrrrrrrkkkwwkkkkkkkkkkkw",  // the label's blanks too
      }));
  // Here w is the boxes' gray; the cells around and between them keep the black background.
  EXPECT_EQ(BackgroundRows(window, {1, 17, 26, 1})[0], "kwwwwwwwwwwwkkwwwwwwwwwwwk");
  EXPECT_EQ(RowText(window, 5), "");  // nothing in the dealer's area
  EXPECT_EQ(window.Attribute(), 0x07);
}

TEST(DrawHand, SixCardsEndAtColumn77) {
  TWindow window(78, 28);
  const THandSlot two{.Card = CardOf("2C"), .FaceUp = true};
  DrawHand(window, Hand({two, two, two, two, two, two}), 6, TSide::Dealer);
  EXPECT_EQ(RowText(window, 5), " ----------- " + std::string(" -----------  ----------- ") +
                                    " -----------  -----------  -----------");
  // The sixth box starts at 2 + 13 * 5 = 67 and is 11 wide, so 77 is its last column and 78 stays
  // blank.
  EXPECT_EQ(window.Cell(77, 13).Text(), "-");
  EXPECT_EQ(window.Cell(78, 13).Text(), " ");
  EXPECT_EQ(window.Cell(76, 12).Text(), "2");  // the sixth box's bottom label
  // Column 68 is just inside the sixth box, and row 9 is its middle: 5 + 9 / 2.
  EXPECT_EQ(TextRows(window, {68, 9, 8, 1})[0], "  Club  ");
}

TEST(DrawHand, ThePlayersHandGoesInThePlayersAreaOnly) {
  TWindow window(78, 28);
  DrawHand(window, Hand({TenOfHearts}), 1, TSide::Player);
  EXPECT_EQ(RowText(window, 5), "");
  EXPECT_EQ(RowText(window, 17), " -----------");
}

TEST(DrawHand, NoCardsStillLeavesBlackAndLightGray) {
  TWindow window(78, 28);
  // Other colours first, so the attribute checked below must come from DrawHand and not from a new
  // window.
  window.SetBackgroundColour(Red);
  window.SetTextColour(Yellow);
  DrawHand(window, Hand({TenOfHearts}), 0, TSide::Dealer);
  EXPECT_EQ(window.Attribute(), 0x07);
  EXPECT_EQ(RowText(window, 5), "");
}

TEST(ClearTable, BlanksCardsAndMessagesOnly) {
  TWindow window(78, 28);
  ShowTitle(window, "");
  ShowStatus(window, NoValue, 12, 22, 3, 1);
  ShowKeyLegend(window);
  DrawHand(window, Hand({TenOfHearts, FaceDown}), 2, TSide::Dealer);
  DrawHand(window, Hand({TenOfHearts, FaceDown}), 2, TSide::Player);
  // These two results land on different rows, 3 and 15, so both message places hold text to be
  // blanked.
  ShowResult(window, TRoundResult::StandOff);
  ShowResult(window, TRoundResult::PlayerWins);
  const TRows before = TextRows(window);
  ClearTable(window);
  const TRows after = TextRows(window);
  for (int row = 1; row <= 28; ++row) {
    const auto& was = before[static_cast<std::size_t>(row - 1)];
    const auto& is = after[static_cast<std::size_t>(row - 1)];
    if ((row >= 5 && row <= 13) || (row >= 17 && row <= 25)) {
      EXPECT_EQ(is, std::string(78, ' ')) << "row " << row;
    } else if (row == 3 || row == 15) {
      // The 49 columns before MessageColumn keep the value and score; the other 29 of the 78 are
      // blank.
      EXPECT_EQ(is.substr(0, 49), was.substr(0, 49)) << "row " << row;
      EXPECT_EQ(is.substr(49), std::string(29, ' ')) << "row " << row;
    } else {
      EXPECT_EQ(is, was) << "row " << row;
    }
  }
}

TEST(TableScreen, ADealWithTheDealersCardFaceDown) {
  TWindow window(78, 28);
  ShowTitle(window, "");
  ShowStatus(window, NoValue, NoValue, NoValue, 0, 0);
  ClearTable(window);
  ShowKeyLegend(window);
  EXPECT_TRUE(MatchesGolden(window, "empty_table"));

  ClearTable(window);
  DrawHand(window, Hand({{.Card = CardOf("AD"), .FaceUp = true}, FaceDown}), 2, TSide::Dealer);
  DrawHand(window, Hand({TenOfHearts, {.Card = CardOf("QC"), .FaceUp = true}}), 2, TSide::Player);
  // No dealer value beside a player value shows "?"; the ten and the queen make 20 both hard and
  // soft, so one number is shown.
  ShowStatus(window, NoValue, 20, 20, 0, 0);
  EXPECT_TRUE(MatchesGolden(window, "deal"));
}

}  // namespace
