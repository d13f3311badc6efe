#include "screens/messages.h"

#include <cstdint>

namespace {

struct TMessage {
  const char* text;
  std::uint8_t row;
  std::uint8_t colour;
};

TMessage MessageOf(TRoundResult kind) {
  switch (kind) {
    case TRoundResult::PlayerBusted:
      return {"You busted!", 15, LightRed};
    case TRoundResult::PlayerWins:
      return {"You win!", 15, LightGreen};
    case TRoundResult::DealerWins:
      return {"Dealer wins", 3, LightRed};
    case TRoundResult::StandOff:
      return {"Stand-off", 3, Yellow};
  }
  return {"", 3, LightGray};
}

}  // namespace

void ShowResult(TWindow& window, TRoundResult kind) {
  const TMessage message = MessageOf(kind);
  window.MoveCursor(50, message.row);
  window.SetTextColour(message.colour);
  window.WriteText(message.text);
  window.SetTextColour(LightGray);
}

void ShowKeyLegend(TWindow& window) {
  window.MoveCursor(1, 27);
  window.SetTextColour(LightCyan);
  window.WriteLine("To play the game, push one of the following keyboard keys:");
  window.WriteText("  N = New game - D = Deal - H = Hit - S = Stay - X = Exit");
  window.SetTextColour(LightGray);
}
