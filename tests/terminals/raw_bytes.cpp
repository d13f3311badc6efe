// The bytes that a terminal sends for each key, with no program's modes set: run before and after
// the game, it shows whether the game gave the terminal's modes back. Each read is an event
// "bytes HEX"; a read that holds a q ends it.
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>

#include "terminals/events.h"

int main() {
  termios cooked{};
  if (tcgetattr(STDIN_FILENO, &cooked) != 0) return 1;
  termios raw = cooked;
  cfmakeraw(&raw);
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  SendEvent("ready");
  std::array<char, 256> buffer{};
  bool done = false;
  while (!done) {
    const ssize_t count = read(STDIN_FILENO, buffer.data(), buffer.size());
    if (count <= 0) break;
    std::string hex = "bytes ";
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
      std::array<char, 3> digits{};
      std::snprintf(digits.data(), digits.size(), "%02x", static_cast<unsigned char>(buffer[i]));
      hex += digits.data();
      done = done || buffer[i] == 'q';
    }
    SendEvent(hex);
  }
  tcsetattr(STDIN_FILENO, TCSANOW, &cooked);
  return 0;
}
