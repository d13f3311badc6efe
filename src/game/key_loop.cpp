/*
 * Runs one session from the help screen to the exit: it seeds the generator, builds the deck,
 * starts a match, then turns keys into commands. Keys that run out end it with false.
 */
#include "game/key_loop.h"

#include <string>

#include "cards/deck.h"
#include "console/upper_case.h"
#include "game/actions.h"
#include "game/commands.h"
#include "game/version.h"
#include "screens/help.h"

bool RunGame(TGameState& game, TConsole& console, const TSeeder& seed) {
  if (!ShowHelp(console.Window, console.Keys, VersionText)) return false;
  console.Window.HideCursor();
  seed(console.Random);
  BuildDeck(game.Deck);
  NewGame(game, console);

  while (const auto code = console.Keys.ReadKeyCode()) {
    std::uint8_t key = *code;
    if (key == 0) {
      // An extended key: its second code stands for it from here on.
      const auto second = console.Keys.ReadKeyCode();
      // Keys that end right after the 0 count as ended: no half-read key acts.
      if (!second) break;
      key = *second;
    }
    const std::string letter = UpperCaseAscii(std::string(1, static_cast<char>(key)));
    const TCommand* command = CommandFor(letter[0], game);
    if (command == nullptr) continue;
    command->Action(game, console);
    if (command->After == TAfter::Leave) return true;
  }
  return false;
}
