/*
 * Runs the game in memory in two ways: Play goes through the whole key loop, while StartMatch only
 * builds the deck and opens a match, after which Rig can replace the cards to come.
 */
#include "support/game_model.h"

#include "cards/deck.h"
#include "game/actions.h"
#include "game/key_loop.h"
#include "support/card_names.h"

std::string FlagsOf(const TGameState& game) {
  return std::string(game.CanDeal ? "D" : "-") + (game.CanHit ? "H" : "-") +
         (game.CanStay ? "S" : "-");
}

TGameModel::TGameModel(TScriptedKeys script, int columns, int rows)
    : Window(columns, rows), Keys(std::move(script)) {}

bool TGameModel::Play(std::uint32_t seed) {
  return RunGame(Game, Console, [seed](TRandom& r) { r.Seed(seed); });
}

void TGameModel::StartMatch(std::uint32_t seed) {
  // Seeded first, as NewGame gets this same generator through the console.
  Random.Seed(seed);
  BuildDeck(Game.Deck);
  NewGame(Game, Console);
}

void TGameModel::Rig(const std::vector<const char*>& cards) {
  std::size_t position = static_cast<std::size_t>(Game.LastDealt);
  for (const char* card : cards) {
    // Stepping before the write leaves the card at LastDealt alone; after the last position comes
    // 1.
    position = position % TCardDeck::Size + 1;
    Game.Deck[position] = CardOf(card);
  }
}

std::string TGameModel::SlotName(const TCards& hand, std::size_t slot) const {
  const TCard& card = hand[slot].Card;
  return card.Face + "DCHS"[card.Suit % 4] + (hand[slot].FaceUp ? "" : " down");
}
