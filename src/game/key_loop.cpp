#include "game/key_loop.h"

#include <string>

#include "cards/deck.h"
#include "console/upper_case.h"
#include "game/actions.h"
#include "screens/help.h"

namespace {

void ExitSequence(TWindow& window) {
  window.SetBackgroundColour(Black);
  window.SetTextColour(LightCyan);
  window.ClearScreen();
}

// Runs the first rule that holds; keys whose flag is false do nothing.
void Dispatch(const std::string& letter, TGameState& game, TConsole& console) {
  if (letter == "N") {
    NewGame(game, console);
  } else if (letter == "D" && game.CanDeal) {
    Deal(game, console);
  } else if (letter == "H" && game.CanHit) {
    Hit(game, console);
  } else if (letter == "S" && game.CanStay) {
    Stay(game, console);
  } else if (letter == "X") {
    ExitSequence(console.Window);
  }
}

bool IsCommand(const std::string& letter) {
  return letter == "D" || letter == "H" || letter == "N" || letter == "S" || letter == "X";
}

}  // namespace

bool RunGame(TGameState& game, TConsole& console, const TSeeder& seed) {
  if (!ShowHelp(console.Window, console.Keys, VersionText)) return false;
  console.Window.HideCursor();
  seed(console.Random);
  BuildDeck(game.Deck);
  NewGame(game, console);

  while (const auto code = console.Keys.ReadKeyCode()) {
    game.KeyChar = *code;
    if (game.KeyChar == 0) {
      // An extended key: its second code stands for it from here on.
      const auto second = console.Keys.ReadKeyCode();
      if (!second) break;
      game.KeyChar = *second;
    }
    const std::string letter = UpperCaseAscii(std::string(1, static_cast<char>(game.KeyChar)));
    if (!IsCommand(letter)) continue;
    Dispatch(letter, game, console);
    if (letter == "X") return true;
  }
  return false;
}
