#include "game/key_loop.h"

#include <array>
#include <cstdint>
#include <string>

#include "cards/deck.h"
#include "console/upper_case.h"
#include "game/actions.h"
#include "screens/help.h"

namespace {

// The blank screen that the game leaves behind.
void ShowExitScreen(TGameState& /*game*/, TConsole& console) {
  console.Window.SetBackgroundColour(Black);
  console.Window.SetTextColour(LightCyan);
  console.Window.ClearScreen();
}

enum class TAfter : std::uint8_t { NextKey, Leave };

// A command letter, the flag that lets it act (none: it always acts), and what it does.
struct TCommand {
  char letter;
  bool TGameState::*flag;
  void (*action)(TGameState&, TConsole&);
  TAfter after;
};

constexpr std::array<TCommand, 5> Commands = {{
    {'N', nullptr, NewGame, TAfter::NextKey},
    {'D', &TGameState::CanDeal, Deal, TAfter::NextKey},
    {'H', &TGameState::CanHit, Hit, TAfter::NextKey},
    {'S', &TGameState::CanStay, Stay, TAfter::NextKey},
    {'X', nullptr, ShowExitScreen, TAfter::Leave},
}};

// The command that the letter runs now, if any; keys whose flag is false do nothing.
const TCommand* CommandFor(char letter, const TGameState& game) {
  for (const TCommand& command : Commands) {
    if (command.letter == letter && (command.flag == nullptr || game.*command.flag)) {
      return &command;
    }
  }
  return nullptr;
}

}  // namespace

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
      if (!second) break;
      key = *second;
    }
    const std::string letter = UpperCaseAscii(std::string(1, static_cast<char>(key)));
    const TCommand* command = CommandFor(letter[0], game);
    if (command == nullptr) continue;
    command->action(game, console);
    if (command->after == TAfter::Leave) return true;
  }
  return false;
}
