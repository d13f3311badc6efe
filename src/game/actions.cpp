#include "game/actions.h"

#include <array>

#include "cards/dealer_rule.h"
#include "cards/deck.h"
#include "cards/hand_value.h"
#include "cards/round_winner.h"
#include "screens/card_boxes.h"
#include "screens/layout.h"
#include "screens/messages.h"
#include "screens/status_line.h"
#include "screens/title.h"

namespace {

// Which of D, H and S may act, in each of the game's states.
struct TCommandFlags {
  bool CanDeal;
  bool CanHit;
  bool CanStay;
};
constexpr TCommandFlags MatchReady = {true, false, false};
constexpr TCommandFlags PlayersTurn = {false, true, true};
constexpr TCommandFlags FullHand = {false, false, true};  // the player's turn with six cards
constexpr TCommandFlags RoundOver = {true, false, false};

void SetCommandFlags(TGameState& game, const TCommandFlags& state) {
  game.CanDeal = state.CanDeal;
  game.CanHit = state.CanHit;
  game.CanStay = state.CanStay;
}

// The console's generator as the deck draws from it.
TRandomBelow DrawsFrom(TConsole& console) {
  return [&console](std::uint32_t n) { return console.Random.RandomBelow(n); };
}

// Deals the next card of the deck into a slot of a hand; the slot keeps its own copy, so a
// later shuffle never changes a card in a hand.
void DealInto(TGameState& game, TConsole& console, TCards& hand, std::int32_t slot, bool faceUp) {
  game.LastDealt = NextCardIndex(game.LastDealt, game.Deck, DrawsFrom(console));
  hand[static_cast<std::size_t>(slot)] =
      THandSlot{game.Deck[static_cast<std::size_t>(game.LastDealt)], faceUp};
}

// Both status lines while the dealer's hole card is face down: the player's totals, no dealer
// value.
void ShowStatusWithHoleCard(const TGameState& game, TWindow& window) {
  ShowStatus(window, NoValue, game.PlayerHard, game.PlayerSoft, game.DealerScore, game.PlayerScore);
}

// The dealer turns its hole card and draws until it stands, or holds six cards: a sixth card that
// still leaves it below 17 makes it stand with what it has, as the player does.
void DealerPlays(TGameState& game, TConsole& console) {
  game.DealerHand[2].FaceUp = true;
  game.DealerFinal =
      DealerDecision(game.DealerHand, game.DealerCount, game.DealerHard, game.DealerSoft);
  while (game.DealerFinal == 0) {
    if (game.DealerCount == HandSlots) {
      game.DealerFinal = PlayerStandingValue(game.DealerHard, game.DealerSoft);
      break;
    }
    ++game.DealerCount;
    DealInto(game, console, game.DealerHand, game.DealerCount, true);
    game.DealerFinal =
        DealerDecision(game.DealerHand, game.DealerCount, game.DealerHard, game.DealerSoft);
  }
}

// What each winner of a round is shown and scores.
struct TOutcome {
  std::optional<TSide> Winner;  // none: a stand-off
  TRoundResult Result;
  std::int32_t TGameState::*Score;  // null: nobody scores
};
constexpr std::array<TOutcome, 3> Outcomes = {{
    {TSide::Player, TRoundResult::PlayerWins, &TGameState::PlayerScore},
    {TSide::Dealer, TRoundResult::DealerWins, &TGameState::DealerScore},
    {std::nullopt, TRoundResult::StandOff, nullptr},
}};

// Decides the round between the dealer's standing value and the player's, scores it and shows
// the dealer's whole hand and both values.
void ScoreRound(TGameState& game, TWindow& window) {
  game.PlayerFinal = PlayerStandingValue(game.PlayerHard, game.PlayerSoft);
  game.Winner = DecideWinner(game.DealerFinal, game.PlayerFinal);
  for (const TOutcome& outcome : Outcomes) {
    if (game.Winner != outcome.Winner) continue;
    ShowResult(window, outcome.Result);
    if (outcome.Score != nullptr) ++(game.*outcome.Score);
    break;
  }
  DrawHand(window, game.DealerHand, game.DealerCount, TSide::Dealer);
  ShowStatus(window, game.DealerFinal, game.PlayerHard, game.PlayerSoft, game.DealerScore,
             game.PlayerScore);
  SetCommandFlags(game, RoundOver);
}

}  // namespace

void NewGame(TGameState& game, TConsole& console) {
  game.DealerScore = 0;
  game.PlayerScore = 0;
  ShuffleDeck(game.Deck, DrawsFrom(console));
  game.LastDealt = 0;
  ShowTitle(console.Window, "");
  ShowStatus(console.Window, NoValue, NoValue, NoValue, game.DealerScore, game.PlayerScore);
  ClearTable(console.Window);
  ShowKeyLegend(console.Window);
  SetCommandFlags(game, MatchReady);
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
  DrawHand(window, game.DealerHand, game.DealerCount, TSide::Dealer);
  DrawHand(window, game.PlayerHand, game.PlayerCount, TSide::Player);
  EvaluateHand(game.DealerHand, game.DealerCount, game.DealerHard, game.DealerSoft);
  EvaluateHand(game.PlayerHand, game.PlayerCount, game.PlayerHard, game.PlayerSoft);
  ShowStatusWithHoleCard(game, window);
  // Blanked once more, now in the colours that DrawHand left.
  window.MoveCursor(MessageColumn, PlayerStatusRow);
  window.ClearToEndOfLine();
  SetCommandFlags(game, PlayersTurn);
}

void Hit(TGameState& game, TConsole& console) {
  ++game.PlayerCount;
  DealInto(game, console, game.PlayerHand, game.PlayerCount, true);
  TWindow& window = console.Window;
  DrawHand(window, game.PlayerHand, game.PlayerCount, TSide::Player);
  EvaluateHand(game.PlayerHand, game.PlayerCount, game.PlayerHard, game.PlayerSoft);
  if (game.PlayerHard > 21) {
    ShowResult(window, TRoundResult::PlayerBusted);
    ++game.DealerScore;
    SetCommandFlags(game, RoundOver);
  } else if (game.PlayerCount == HandSlots) {
    SetCommandFlags(game, FullHand);
  }
  ShowStatusWithHoleCard(game, window);
}

void Stay(TGameState& game, TConsole& console) {
  DealerPlays(game, console);
  ScoreRound(game, console.Window);
}
