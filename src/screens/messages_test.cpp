/*
 * Checks the row, column and colour of each result and of the legend, and that the window is left
 * with light gray text on black.
 */
#include "screens/messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/screen_text.h"

namespace {

TEST(ShowResult, EachMessageAtItsPlaceInItsColour) {
  struct TCase {
    TRoundResult Kind;
    int Row;
    const char* Text;
    char Colour;
  };
  for (const TCase& c : std::vector<TCase>{{TRoundResult::PlayerBusted, 15, "You busted!", 'R'},
                                           {TRoundResult::PlayerWins, 15, "You win!", 'G'},
                                           {TRoundResult::DealerWins, 3, "Dealer wins", 'R'},
                                           {TRoundResult::StandOff, 3, "Stand-off", 'Y'}}) {
    // A new window each time, so no earlier message can satisfy a check.
    TWindow window(78, 28);
    ShowResult(window, c.Kind);
    const std::size_t length = std::string(c.Text).size();
    // The 49 blanks put the text at column 50.
    EXPECT_EQ(RowText(window, c.Row), std::string(49, ' ') + c.Text);
    // Capital letters stand for the bright colours: R is LightRed, where a card's Red is r.
    EXPECT_EQ(TextColourRows(window, {50, c.Row, static_cast<int>(length), 1})[0],
              std::string(length, c.Colour));
    EXPECT_EQ(window.Attribute(), 0x07);
  }
}

TEST(ShowKeyLegend, SecondLineStartsAtColumnOneOfRow28) {
  TWindow window(78, 28);
  window.SetTextColour(Yellow);
  ShowKeyLegend(window);
  EXPECT_EQ(RowText(window, 27), "To play the game, push one of the following keyboard keys:");
  EXPECT_EQ(RowText(window, 28), "  N = New game - D = Deal - H = Hit - S = Stay - X = Exit");
  // The second legend line is 57 characters long, its two leading blanks included.
  EXPECT_EQ(TextColourRows(window, {1, 28, 57, 1})[0], std::string(57, 'C'));
  EXPECT_EQ(window.Attribute(), 0x07);
  EXPECT_EQ(RowText(window, 1), "");  // a 28-row window did not scroll
}

}  // namespace
