/*
 * Rewrites both status lines, each in the order label, value, score. The order matters: the
 * label's blanks cover the value's place, so a value written first would be erased.
 */
#include "screens/status_line.h"

#include "cards/hand_value.h"
#include "screens/layout.h"

namespace {

// The label's blanks run to column 18, so they also erase what a longer value left there.
void WriteLabel(TWindow& window, std::uint8_t row, const char* label) {
  // The label fills columns 1..18, then the cursor goes back to 9; "Blackjack!", ten characters,
  // ends exactly at 18.
  window.MoveCursor(1, row);
  window.WriteText(label);
  window.MoveCursor(ValueColumn, row);
}

void WriteScore(TWindow& window, std::uint8_t row, std::int32_t score) {
  window.MoveCursor(ScoreColumn, row);
  window.WriteText("Game score: ");
  window.WriteText(score);
}

}  // namespace

void ShowStatus(TWindow& window, std::int32_t dealerValue, std::int32_t playerHard,
                std::int32_t playerSoft, std::int32_t dealerScore, std::int32_t playerScore) {
  WriteLabel(window, DealerStatusRow, "Dealer:           ");
  // Tested first, since the next branch would show "?" before a deal too.
  if (dealerValue == NoValue && playerHard == NoValue) {
    window.WriteText("-");
  } else if (dealerValue == NoValue) {
    window.WriteText("?");
  } else if (dealerValue == BlackjackMark) {
    window.WriteText("Blackjack!");
  } else {
    window.WriteText(dealerValue);
  }
  WriteScore(window, DealerStatusRow, dealerScore);

  WriteLabel(window, PlayerStatusRow, "Player:           ");
  if (playerHard == NoValue) {
    window.WriteText("-");
  } else if (playerHard == BlackjackMark) {
    window.WriteText("Blackjack!");
  } else {
    window.WriteText(playerHard);
    // A soft total is added only when it differs: 12 and 22 give "12/22", 19 and 19 give "19".
    if (playerSoft != playerHard) {
      window.WriteText("/");
      window.WriteText(playerSoft);
    }
  }
  WriteScore(window, PlayerStatusRow, playerScore);
}
