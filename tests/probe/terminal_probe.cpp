// A test program for the terminal layer alone. "keys": shows on row 2 the key codes that the last
// key press gave. "colours": shows every text and background colour, a U+2019 cell and a cell that
// holds an ESC byte. "flood": at the first key, writes to the terminal without end (a terminal
// that stops reading leaves it blocked in the write). "overflow": at the first key, recurses
// until the stack runs out. "exit": at the first key, calls exit(1), as curses does when it runs
// out of memory. "abort": hides the cursor, and at the first key calls abort, as a failed assertion
// does. All mark each wait for a key as the game's test build does, and send each wait as
// an event too, with the codes read since the one before ("keys 0 72"), for the tests in real
// terminals, which swallow the marker. Built for POSIX and for Windows (under wine).
#include <unistd.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <variant>

#include "terminal/idle_marker.h"
#include "terminal/taken_terminal.h"
#include "terminals/events.h"

namespace {

// A frame that the compiler cannot fold away: the recursion is not a tail call.
int Recurse(int depth) {
  if (depth == std::numeric_limits<int>::max()) return 0;  // never: the stack ends long before
  volatile char frame[256];
  frame[0] = static_cast<char>(depth);
  return Recurse(depth + 1) + frame[0];
}

[[noreturn]] void Flood() {
  constexpr unsigned size = 4096;  // the count's type is unsigned int on Windows, size_t on POSIX
  const std::string text(size, 'x');
  for (;;) {
    [[maybe_unused]] auto written = write(STDOUT_FILENO, text.data(), size);
  }
}

void DrawColours(TWindow& window) {
  // Row 1 + b: background b (8..15 through the bright-background bit); column 1 + f: text f.
  for (int ground = 0; ground < 16; ++ground) {
    window.MoveCursor(1, static_cast<std::uint8_t>(ground + 1));
    for (int text = 0; text < 16; ++text) {
      window.SetBackgroundColour(static_cast<std::uint8_t>(ground % 8));
      window.SetTextColour(static_cast<std::uint8_t>(text | (ground >= 8 ? 0x80 : 0)));
      window.WriteText('X');
    }
  }
  window.SetBackgroundColour(0);
  window.SetTextColour(7);
  window.MoveCursor(1, 18);
  window.WriteText("player\xE2\x80\x99s");
  window.MoveCursor(1, 19);
  window.WriteText("\x1b[2J\x1b]0;pwned\x07!");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "keys";
  TTerminalOpening opening = TTakenTerminal::Open();
  if (!std::holds_alternative<std::unique_ptr<TTakenTerminal>>(opening)) return 1;
  TTakenTerminal& terminal = *std::get<std::unique_ptr<TTakenTerminal>>(opening);
  bool fresh = true;
  std::string sinceIdle;  // the codes read since the last wait, for the event
  terminal.Keys().OnIdle([&fresh, &sinceIdle] {
    fresh = true;
    WriteIdleMarker();
    SendEvent("keys" + sinceIdle);
    sinceIdle.clear();
  });
  SendEvent("start " + mode);
  TWindow& window = terminal.Console().Window;
  if (mode == "colours") DrawColours(window);
  window.MoveCursor(1, 1);
  if (mode == "keys") window.WriteText("keys:");
  if (mode == "abort") {
    window.WriteText("abort:");
    window.HideCursor();  // for the crash path to show again
  }
  std::string codes;
  while (const auto code = terminal.Console().Keys.ReadKeyCode()) {
    if (mode == "flood") Flood();
    if (mode == "overflow") return Recurse(0);
    if (mode == "exit") std::exit(1);
    if (mode == "abort") std::abort();
    if (fresh) codes.clear();
    fresh = false;
    if (!codes.empty()) codes += ' ';
    codes += std::to_string(*code);
    sinceIdle += ' ';  // not " " + ...: GCC 12 warns of an overlap there (-Wrestrict)
    sinceIdle += std::to_string(*code);
    if (mode == "keys") {
      window.MoveCursor(1, 2);
      window.ClearToEndOfLine();
      window.WriteText(codes);
    }
    if (codes == "24") break;  // Ctrl+X ends the probe
  }
  return terminal.EndStatus();
}
