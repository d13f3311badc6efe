/*
 * Starts a match from a fixed seed, so that its random draws repeat, and lets a test overwrite the
 * cards to come.
 */
#include "support/game_fixture.h"

#include "cards/deck.h"
#include "game/actions.h"

std::string FlagsOf(const TGameState& game) {
  return std::string(game.CanDeal ? "D" : "-") + (game.CanHit ? "H" : "-") +
         (game.CanStay ? "S" : "-");
}

GameTable::GameTable() {
  random.Seed(2024);
  BuildDeck(game.Deck);
  NewGame(game, console);
}

void GameTable::Rig(const std::vector<const char*>& cards) {
  std::size_t position = static_cast<std::size_t>(game.LastDealt);
  for (const char* card : cards) {
    // Positions run from 1 to 52: 0 leads to 1, and 52 leads back to 1.
    position = position % 52 + 1;
    game.Deck[position] = CardOf(card);
  }
}

std::string GameTable::SlotName(const TCards& hand, std::size_t slot) const {
  const TCard& card = hand[slot].Card;
  return card.Face + "DCHS"[card.Suit % 4] + (hand[slot].FaceUp ? "" : " down");
}
