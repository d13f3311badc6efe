#include "game/actions.h"

#include "cards/deck.h"
#include "cards/hand_value.h"
#include "screens/card_boxes.h"
#include "screens/messages.h"
#include "screens/status_line.h"
#include "screens/title.h"

namespace {

// Deals the next card of the deck into a slot of a hand; the slot keeps its own copy, so a
// later shuffle never changes a card in a hand.
void DealInto(TGameState& game, TConsole& console, TCards& hand, std::int32_t slot, bool faceUp) {
  game.LastDealt = NextCardIndex(game.LastDealt, game.Deck, [&console](std::uint32_t n) {
    return console.Random.RandomBelow(n);
  });
  hand[static_cast<std::size_t>(slot)] =
      THandSlot{game.Deck[static_cast<std::size_t>(game.LastDealt)], faceUp};
}

void SetFlags(TGameState& game, bool canDeal, bool canHit, bool canStay) {
  game.CanDeal = canDeal;
  game.CanHit = canHit;
  game.CanStay = canStay;
}

void ShowPlayerStatus(TGameState& game, TWindow& window) {
  ShowStatus(window, NoValue, game.PlayerHard, game.PlayerSoft, game.DealerScore, game.PlayerScore);
}

// The dealer's standing value when a sixth card still leaves it below 17: it stands with what
// it has.
std::int32_t StandWithSixCards(const TGameState& game) {
  return game.DealerSoft <= 21 ? game.DealerSoft : game.DealerHard;
}

}  // namespace

void NewGame(TGameState& game, TConsole& console) {
  game.DealerScore = 0;
  game.PlayerScore = 0;
  ShuffleDeck(game.Deck, [&console](std::uint32_t n) { return console.Random.RandomBelow(n); });
  game.LastDealt = 0;
  ShowTitle(console.Window, "");
  ShowStatus(console.Window, NoValue, NoValue, NoValue, game.DealerScore, game.PlayerScore);
  ClearTable(console.Window);
  ShowKeyLegend(console.Window);
  SetFlags(game, true, false, false);
}

void Deal(TGameState& game, TConsole& console) {
  DealInto(game, console, game.PlayerHand, 1, true);
  DealInto(game, console, game.DealerHand, 1, true);
  DealInto(game, console, game.PlayerHand, 2, true);
  DealInto(game, console, game.DealerHand, 2, false);
  game.DealerCount = 2;
  game.PlayerCount = 2;

  TWindow& window = console.Window;
  ClearTable(window);
  DrawHand(window, game.DealerHand, game.DealerCount, "dealer", SuitColours);
  DrawHand(window, game.PlayerHand, game.PlayerCount, "player", SuitColours);
  EvaluateHand(game.DealerHand, game.DealerCount, game.DealerHard, game.DealerSoft);
  EvaluateHand(game.PlayerHand, game.PlayerCount, game.PlayerHard, game.PlayerSoft);
  ShowPlayerStatus(game, window);
  // Blanked once more, now in the colours that DrawHand left.
  window.MoveCursor(50, 15);
  window.ClearToEndOfLine();
  SetFlags(game, false, true, true);
}

void Hit(TGameState& game, TConsole& console) {
  ++game.PlayerCount;
  DealInto(game, console, game.PlayerHand, game.PlayerCount, true);
  TWindow& window = console.Window;
  DrawHand(window, game.PlayerHand, game.PlayerCount, "player", SuitColours);
  EvaluateHand(game.PlayerHand, game.PlayerCount, game.PlayerHard, game.PlayerSoft);
  if (game.PlayerHard > 21) {
    ShowResult(window, TRoundResult::PlayerBusted);
    ++game.DealerScore;
    SetFlags(game, true, false, false);
  } else if (game.PlayerCount == HandSlots) {
    game.CanHit = false;  // the hand is full; S still ends the turn
  }
  ShowPlayerStatus(game, window);
}

void Stay(TGameState& game, TConsole& console) {
  game.DealerHand[2].FaceUp = true;
  game.DealerFinal =
      DealerDecision(game.DealerHand, game.DealerCount, game.DealerHard, game.DealerSoft);
  while (game.DealerFinal == 0) {
    if (game.DealerCount == HandSlots) {
      game.DealerFinal = StandWithSixCards(game);
      break;
    }
    ++game.DealerCount;
    DealInto(game, console, game.DealerHand, game.DealerCount, true);
    game.DealerFinal =
        DealerDecision(game.DealerHand, game.DealerCount, game.DealerHard, game.DealerSoft);
  }
  game.PlayerFinal = PlayerStandingValue(game.PlayerHard, game.PlayerSoft);
  game.Winner = DecideWinner(game.DealerFinal, game.PlayerFinal);

  TWindow& window = console.Window;
  if (game.Winner == "player") {
    ShowResult(window, TRoundResult::PlayerWins);
    ++game.PlayerScore;
  } else if (game.Winner == "dealer") {
    ShowResult(window, TRoundResult::DealerWins);
    ++game.DealerScore;
  } else {
    ShowResult(window, TRoundResult::StandOff);
  }
  DrawHand(window, game.DealerHand, game.DealerCount, "dealer", SuitColours);
  ShowStatus(window, game.DealerFinal, game.PlayerHard, game.PlayerSoft, game.DealerScore,
             game.PlayerScore);
  SetFlags(game, true, false, false);
}
