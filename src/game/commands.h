#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "console/console.h"
#include "game/game_state.h"

// What the key loop does after a command: wait for the next key, or leave the game.
enum class TAfter : std::uint8_t { NextKey, Leave };

// A command letter, what it is called in the lists of keys, the flag that lets it act (none: it
// always acts), and what it does.
struct TCommand {
  char Letter;
  std::string_view Meaning;
  bool TGameState::*Flag;
  void (*Action)(TGameState&, TConsole&);
  TAfter After;
};

// The game's commands, the exit among them: the key loop acts on them, the key list and the
// measurements read them, and the check of the documents wants each one in --help, README's key
// table and the manual page's KEYS.
extern const std::span<const TCommand> Commands;

// The command that the letter runs now, if any; a letter whose flag is false does nothing.
const TCommand* CommandFor(char letter, const TGameState& game);
