#include "support/game_model.h"

#include "cards/deck.h"
#include "game/actions.h"
#include "game/key_loop.h"
#include "support/card_names.h"

std::string FlagsOf(const TGameState& game) {
  return std::string(game.CanDeal ? "D" : "-") + (game.CanHit ? "H" : "-") +
         (game.CanStay ? "S" : "-");
}

GameModel::GameModel(ScriptedKeys script, int columns, int rows)
    : window(columns, rows), keys(std::move(script)) {}

bool GameModel::Play(std::uint32_t seed) {
  return RunGame(game, console, [seed](TRandom& r) { r.Seed(seed); });
}

void GameModel::StartMatch(std::uint32_t seed) {
  random.Seed(seed);
  BuildDeck(game.Deck);
  NewGame(game, console);
}

void GameModel::Rig(const std::vector<const char*>& cards) {
  std::size_t position = static_cast<std::size_t>(game.LastDealt);
  for (const char* card : cards) {
    position = position % TCardDeck::Size + 1;
    game.Deck[position] = CardOf(card);
  }
}

std::string GameModel::SlotName(const TCards& hand, std::size_t slot) const {
  const TCard& card = hand[slot].Card;
  return card.Face + "DCHS"[card.Suit % 4] + (hand[slot].FaceUp ? "" : " down");
}
