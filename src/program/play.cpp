/*
 * Opens the real terminal, applies the options to it and plays one game there. A failed opening or
 * an exception ends as a message on standard error and status 1.
 */
#include "program/play.h"

#include <cstdio>
#include <exception>
#include <new>

#include "game/game_state.h"
#include "terminal/taken_terminal.h"
#include "terminal/unusable_terminal.h"

namespace {

int PlayOn(TTakenTerminal& terminal, const TPlayOptions& options) {
  // An empty function tests as false, so the default options install no idle callback.
  if (options.OnIdle) terminal.Keys().OnIdle(options.OnIdle);
  if (options.RepaintEveryChange) terminal.Presenter().RepaintEveryChange();
  TGameState game;
  return terminal.Finish(RunGame(game, terminal.Console(), options.Seed));
}

}  // namespace

int Play(const TPlayOptions& options) {
  try {
    // Declared inside the try, so that unwinding destroys the terminal it owns before a handler
    // prints.
    TTerminalOpening opening = TTakenTerminal::Open();
    if (const auto* error = std::get_if<TTerminalError>(&opening)) {
      std::fprintf(stderr, "%s\n", error->Message.c_str());
      return 1;
    }
    return PlayOn(*std::get<std::unique_ptr<TTakenTerminal>>(opening), options);
  } catch (const std::bad_alloc&) {
    // The terminal is given back by now; the message allocates nothing.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(MemoryMessage.size()), MemoryMessage.data());
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "blackjack: %s\n", error.what());
    return 1;
  }
}
