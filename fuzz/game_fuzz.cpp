// The whole game through RunGame on a window model, its keys played back from the input. After
// every key of the match the rules are checked: the deck is still the 52 cards, each once; hands
// hold 6 cards at most; LastDealt lies in 0..52; the command flags are those of one of the game's
// states; a score moves by one at most and falls only on N; a key that means nothing at the
// moment changes neither the game nor the screen; nothing is written outside the screens' cells
// (the model is as large as the terminal, which may be larger than the screens).
#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.h"
#include "fuzz_input.h"
#include "game/key_loop.h"
#include "support/game_model.h"
#include "support/scripted_keys.h"

namespace {

constexpr int ScreenColumns = 78;
constexpr int ScreenRows = 28;

// Every field: a dropped key changes nothing of the game.
bool SameGame(const TGameState& a, const TGameState& b) {
  return a == b;
}

// The face number 1..13 of a label, or 0.
std::size_t FaceNumber(const std::string& face) {
  if (face == "10") return 10;
  constexpr std::string_view single = "A23456789?JQK";
  const auto at = face.size() == 1 ? single.find(face[0]) : std::string_view::npos;
  return at == std::string_view::npos || face == "?" ? 0 : at + 1;
}

void CheckDeck(const TCardDeck& deck) {
  std::array<int, 52> seen{};
  for (const TCard& card : deck) {
    Check(card.Suit < 4, "a card has one of the four suits");
    const std::size_t face = FaceNumber(card.Face);
    Check(face != 0 && card.Face == Faces[face], "a card has one of the thirteen faces");
    Check(card.Value == static_cast<std::int32_t>(face < 10 ? face : 10), "a card's value");
    ++seen[std::size_t{card.Suit} * 13 + face - 1];
  }
  for (const int count : seen) Check(count == 1, "the deck holds each card once");
}

void CheckState(const TGameState& game) {
  CheckDeck(game.Deck);
  Check(game.DealerCount >= 0 && game.DealerCount <= HandSlots, "the dealer holds 6 cards at most");
  Check(game.PlayerCount >= 0 && game.PlayerCount <= HandSlots, "the player holds 6 cards at most");
  Check(game.LastDealt >= 0 && game.LastDealt <= DeckSize, "LastDealt lies in 0..52");
  const std::string flags = FlagsOf(game);
  Check(flags == "D--" || flags == "-HS" || flags == "--S", "the flags are one of the states");
}

void CheckScreenCells(const TWindow& window) {
  for (int row = 1; row <= window.Rows(); ++row) {
    for (int column = 1; column <= window.Columns(); ++column) {
      if (column <= ScreenColumns && row <= ScreenRows) continue;
      const TCell& cell = window.Cell(column, row);
      Check(cell.Length == 1 && cell.Bytes[0] == ' ', "nothing is written outside the screens");
    }
  }
}

// Plays the script back and checks the rules before handing out each key after the first one of
// the match: by then the game has done all that the key before it asked for.
class TCheckingKeys : public TKeySource {
 public:
  TCheckingKeys(std::string_view codes, const TGameState& game, const TWindow& window)
      : game_(game), window_(window) {
    for (const char code : codes) script_.Codes({static_cast<std::uint8_t>(code)});
  }

  std::optional<std::uint8_t> ReadKeyCode() override {
    if (!halfway_) CheckLastKey();
    const auto code = script_.ReadKeyCode();
    halfway_ = code && *code == 0 && !halfway_;
    if (code && !halfway_) {
      key_ = static_cast<char>(std::toupper(*code));
      before_ = game_;
      version_ = window_.Version();
    }
    return code;
  }

  // After the game: the last key's rules too.
  void Finish() {
    if (!halfway_) CheckLastKey();
  }

 private:
  void CheckLastKey() {
    const bool playing = game_.CanDeal || game_.CanHit || game_.CanStay;
    if (!playing) return;  // the help screen
    CheckState(game_);
    CheckScreenCells(window_);
    if (!key_ || !(before_.CanDeal || before_.CanHit || before_.CanStay)) return;
    const char key = *key_;
    if (key == 'N') {
      Check(game_.DealerScore == 0 && game_.PlayerScore == 0, "N sets both scores to 0");
    } else {
      const int dealer = game_.DealerScore - before_.DealerScore;
      const int player = game_.PlayerScore - before_.PlayerScore;
      Check(dealer >= 0 && player >= 0 && dealer + player <= 1, "a score moves by one at most");
    }
    const bool acts = key == 'N' || key == 'X' || (key == 'D' && before_.CanDeal) ||
                      (key == 'H' && before_.CanHit) || (key == 'S' && before_.CanStay);
    if (!acts) {
      Check(SameGame(before_, game_), "a dropped key changes nothing in the game");
      Check(window_.Version() == version_, "a dropped key changes nothing on the screen");
    }
  }

  TScriptedKeys script_;
  const TGameState& game_;
  const TWindow& window_;
  bool halfway_ = false;  // between an extended key's 0 and its second code
  std::optional<char> key_;
  TGameState before_;
  std::uint64_t version_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFuzzInput input(data, size);
  const auto seed = static_cast<std::uint32_t>(input.Int32());
  const int columns = ScreenColumns + input.Byte() % 23;
  const int rows = ScreenRows + input.Byte() % 13;
  TWindow window(columns, rows);
  TGameState game;
  TCheckingKeys keys(input.Bytes(size), game, window);
  TRandom random;
  TConsole console{window, keys, random};
  RunGame(game, console, [seed](TRandom& r) { r.Seed(seed); });
  keys.Finish();
  return 0;
}
