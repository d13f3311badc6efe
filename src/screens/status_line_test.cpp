/*
 * Compares both whole status rows for a table of values and scores, then writes a short value over
 * a long one to show that nothing of the old one stays.
 */
#include "screens/status_line.h"

#include <gtest/gtest.h>

#include "cards/hand_value.h"
#include "support/screen_text.h"

namespace {

// One call's arguments and the two rows expected from it, without the blanks at their ends.
struct TStatusCase {
  const char* Name;
  int Dealer, PlayerHard, PlayerSoft, DealerScore, PlayerScore;
  const char* DealerRow;
  const char* PlayerRow;
};

TEST(ShowStatus, WritesValuesAndScoresAtTheirColumns) {
  // The values start at column 9 and "Game score:" at 25, however long the value is.
  const std::vector<TStatusCase> cases = {
      {"a new match", NoValue, NoValue, NoValue, 0, 0, "Dealer: -               Game score: 0",
       "Player: -               Game score: 0"},
      {"after a deal", NoValue, 12, 22, 3, 1, "Dealer: ?               Game score: 3",
       "Player: 12/22           Game score: 1"},
      {"the player's Blackjack", NoValue, BlackjackMark, BlackjackMark, 0, 0,
       "Dealer: ?               Game score: 0", "Player: Blackjack!      Game score: 0"},
      {"a dealer bust, one player total", 24, 19, 19, 0, 0, "Dealer: 24              Game score: 0",
       "Player: 19              Game score: 0"},
      {"a soft total above 21 still shows", 17, 21, 31, 10, 12,
       "Dealer: 17              Game score: 10", "Player: 21/31           Game score: 12"},
      {"the dealer's Blackjack", BlackjackMark, 20, 20, 0, 0,
       "Dealer: Blackjack!      Game score: 0", "Player: 20              Game score: 0"},
  };
  for (const TStatusCase& c : cases) {
    // A new window for each case, so the rows come from this call alone.
    TWindow window(78, 28);
    ShowStatus(window, c.Dealer, c.PlayerHard, c.PlayerSoft, c.DealerScore, c.PlayerScore);
    EXPECT_EQ(RowText(window, 3), c.DealerRow) << c.Name;
    EXPECT_EQ(RowText(window, 15), c.PlayerRow) << c.Name;
  }
}

TEST(ShowStatus, ALabelErasesALongerValueAndTheCurrentColoursStay) {
  TWindow window(78, 28);
  ShowStatus(window, NoValue, BlackjackMark, BlackjackMark, 0, 0);
  window.SetBackgroundColour(Black);
  window.SetTextColour(LightGray);
  ShowStatus(window, NoValue, 7, 7, 0, 0);
  // Columns 9..18 held "Blackjack!"; the 7 takes the first, and the label's blanks cleared the
  // other nine.
  EXPECT_EQ(TextRows(window, {9, 15, 10, 1})[0], "7         ");
  EXPECT_EQ(window.Attribute(), 0x07);
  // The row ends at 37: the score's text takes columns 25..36 and its single digit the next.
  EXPECT_EQ(TextColourRows(window, {1, 15, 37, 1})[0], std::string(37, 'w'));
}

}  // namespace
