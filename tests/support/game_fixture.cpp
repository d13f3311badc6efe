#include "support/game_fixture.h"

#include "cards/deck.h"
#include "game/actions.h"

TCard CardOf(const std::string& name) {
  const std::string face = name.substr(0, name.size() - 1);
  const std::uint32_t suit = static_cast<std::uint32_t>(std::string("DCHS").find(name.back()));
  const int value = face == "A"                                   ? 1
                    : (face == "J" || face == "Q" || face == "K") ? 10
                                                                  : std::stoi(face);
  return TCard{suit, face, value};
}

GameTable::GameTable() {
  random.Seed(2024);
  BuildDeck(game.Deck);
  NewGame(game, console);
}

void GameTable::Rig(std::initializer_list<const char*> cards) {
  std::size_t position = static_cast<std::size_t>(game.LastDealt);
  for (const char* card : cards) {
    position = position % 52 + 1;
    game.Deck[position] = CardOf(card);
  }
}

std::string GameTable::SlotName(const TCards& hand, std::size_t slot) const {
  const TCard& card = hand[slot].Card;
  return card.Face + "DCHS"[card.Suit % 4] + (hand[slot].FaceUp ? "" : " down");
}
