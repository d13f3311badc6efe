// The Windows console taken as the terminal: its handlers first, then the console taken, its input
// records and the control handler's session.
#include <memory>

#include "terminal/taken_terminal.h"
#include "windows/cell_terminal.h"
#include "windows/control_session.h"
#include "windows/record_input.h"
#include "windows/saved_state.h"
#include "windows/windows_api.h"

TTerminalOpening TTakenTerminal::Open() {
  DWORD mode = 0;
  // GetConsoleMode fails on a handle redirected to a file or pipe. The mode it reads is not used.
  if (GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) == 0 ||
      GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) == 0) {
    return TTerminalError{"blackjack: standard input and output must be a console"};
  }
  // Installed before the console is taken, so that it is never held without a way back; until then
  // their GiveBack only signals an event.
  if (!saved_state::Install()) {
    return TTerminalError{
        "blackjack: this console cannot show the game: it refused the game's control handler"};
  }
  auto terminal = std::make_unique<TCellTerminal>();
  if (terminal->Start() != TTerminalProblem::None) {
    return TTerminalError{
        "blackjack: this console cannot show the game: it refused the game's own screen buffer or "
        "input modes"};
  }
  // The session keeps a reference to the terminal. Moving the unique_ptr below leaves the object
  // where it is, so the reference stays valid.
  auto session = std::make_unique<TControlSession>(*terminal);
  return std::make_unique<TTakenTerminal>(
      TKey{}, TParts{std::move(terminal), std::make_unique<TRecordInput>(), std::move(session)});
}
