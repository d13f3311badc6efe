// The POSIX back end lets curses repeat a run of one character below U+0100 by its single byte:
// the game must draw no character between U+0080 and U+00FF, which a UTF-8 terminal could not
// read that way. Every screen the game waits on, over many matches, is searched for one.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "console/console.h"
#include "console/key_source.h"
#include "game/game_state.h"
#include "game/key_loop.h"
#include "support/scripted_keys.h"

namespace {

// Scripted keys that look at the whole window each time the game waits for one.
class TLookingKeys : public TKeySource {
 public:
  TLookingKeys(const TWindow& window, std::string_view typed) : window_(window), keys_(typed) {}

  std::optional<std::uint8_t> ReadKeyCode() override {
    for (int row = 1; row <= window_.Rows(); ++row) {
      for (int column = 1; column <= window_.Columns(); ++column) {
        const auto lead = static_cast<unsigned char>(window_.Cell(column, row).Bytes[0]);
        if (lead == 0xC2 || lead == 0xC3) Found = window_.Cell(column, row).Text();
      }
    }
    return keys_.ReadKeyCode();
  }

  std::string Found;  // the last such character seen

 private:
  const TWindow& window_;
  TScriptedKeys keys_;
};

TEST(ScreenCharacters, NoneThatARepeatWouldSendAsOneByte) {
  std::string typed = "\r";
  for (int round = 0; round < 6; ++round) typed += "dhsdhhsdsdhhhsnDHS?1 ";
  typed += "x";
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    TWindow window(78, 28);
    TLookingKeys keys(window, typed);
    TRandom random;
    TConsole console{window, keys, random};
    TGameState game;
    RunGame(game, console, [seed](TRandom& r) { r.Seed(seed); });
    ASSERT_EQ(keys.Found, "") << "seed " << seed;
  }
}

}  // namespace
