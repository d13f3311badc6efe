// Draws the table in the middle of a round, as the game itself draws it on the window model, and
// writes it as an SVG picture to the file named by its argument (or to standard output).
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string_view>

#include "game/key_loop.h"
#include "picture/window_svg.h"

namespace {

constexpr std::uint32_t Seed = 3;
// Enter leaves the help screen; one round is played out, then the next is dealt and hit once.
constexpr std::string_view Keys = "\rDSDH";

class TKeys : public TKeySource {
 public:
  std::optional<std::uint8_t> ReadKeyCode() override {
    if (next_ == Keys.size()) return std::nullopt;  // the game stops where the keys end
    return static_cast<std::uint8_t>(Keys[next_++]);
  }

 private:
  std::size_t next_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fputs("usage: screenshot [FILE.svg]\n", stderr);
    return 2;
  }
  TWindow window(78, 28);
  TKeys keys;
  TRandom random;
  TConsole console{window, keys, random};
  TGameState game;
  RunGame(game, console, [](TRandom& r) { r.Seed(Seed); });
  const std::string svg = WindowAsSvg(window);
  if (argc == 1) {
    std::cout << svg;
    return std::cout ? 0 : 1;
  }
  std::ofstream file(argv[1], std::ios::binary);
  file << svg;
  file.close();
  if (!file) {
    std::fprintf(stderr, "screenshot: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
