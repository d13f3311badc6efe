/*
 * Writes a round's result and the key legend at fixed places, each in its own colour, and leaves
 * the background as it was set before.
 */
#include "screens/messages.h"

#include <array>
#include <cstdint>

#include "screens/layout.h"

namespace {

struct TMessage {
  const char* Text;
  std::uint8_t Row;
  std::uint8_t Colour;
};

// By TRoundResult: the player's side gets its own results, the dealer's the others.
constexpr std::array<TMessage, 4> Messages = {{
    {"You busted!", PlayerStatusRow, LightRed},
    {"You win!", PlayerStatusRow, LightGreen},
    {"Dealer wins", DealerStatusRow, LightRed},
    {"Stand-off", DealerStatusRow, Yellow},
}};

}  // namespace

void ShowResult(TWindow& window, TRoundResult kind) {
  // The enumerator's value is the index: StandOff is 3, the fourth entry.
  const TMessage& message = Messages[static_cast<std::size_t>(kind)];
  window.MoveCursor(MessageColumn, message.Row);
  window.SetTextColour(message.Colour);
  window.WriteText(message.Text);
  window.SetTextColour(LightGray);
}

void ShowKeyLegend(TWindow& window) {
  window.MoveCursor(1, LegendRow);
  window.SetTextColour(LightCyan);
  window.WriteLine("To play the game, push one of the following keyboard keys:");
  // WriteText, because this is row 28: a line end on a 28-row window's last row would scroll the
  // table up.
  window.WriteText("  N = New game - D = Deal - H = Hit - S = Stay - X = Exit");
  window.SetTextColour(LightGray);
}
