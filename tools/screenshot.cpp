// Draws the table in the middle of a round, as the game itself draws it on the window model, and
// writes it as an SVG picture to the file named by its argument (or to standard output).
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string_view>

#include "picture/window_svg.h"
#include "support/game_model.h"

namespace {

constexpr std::uint32_t Seed = 3;
// Enter leaves the help screen; one round is played out, then the next is dealt and hit once.
// The game stops where the keys end.
constexpr std::string_view Keys = "\rDSDH";

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fputs("usage: screenshot [FILE.svg]\n", stderr);
    return 2;
  }
  TGameModel model{TScriptedKeys(Keys)};
  model.Play(Seed);
  const std::string svg = WindowAsSvg(model.Window);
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
