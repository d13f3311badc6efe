#include "game/commands.h"

#include <array>

#include "game/actions.h"

namespace {

// The blank screen that the game leaves behind.
void ShowExitScreen(TGameState& /*game*/, TConsole& console) {
  console.Window.SetBackgroundColour(Black);
  console.Window.SetTextColour(LightCyan);
  console.Window.ClearScreen();
}

constexpr auto CommandTable = std::to_array<TCommand>({
    {'N', "new match", nullptr, NewGame, TAfter::NextKey},
    {'D', "deal", &TGameState::CanDeal, Deal, TAfter::NextKey},
    {'H', "hit", &TGameState::CanHit, Hit, TAfter::NextKey},
    {'S', "stay", &TGameState::CanStay, Stay, TAfter::NextKey},
    {'X', "leave", nullptr, ShowExitScreen, TAfter::Leave},
});

}  // namespace

// Constant-initialised, so it is whole before any other file's initialisers read it.
constinit const std::span<const TCommand> Commands = CommandTable;

const TCommand* CommandFor(char letter, const TGameState& game) {
  for (const TCommand& command : Commands) {
    if (command.Letter == letter && (command.Flag == nullptr || game.*command.Flag)) {
      return &command;
    }
  }
  return nullptr;
}
