// The Windows build's game under wine, in the same pseudo-terminal harness as the Linux build's:
// `wine build-windows/blackjack-seeded.exe SEED`, its screens read back through libvterm and
// compared with the window model of the same keys and seed, cell for cell and colour for colour,
// as tests/e2e/game_test.cpp does for the Linux build.
//
// How wine differs from Windows here: wine's console (conhost) turns the game's cells into
// sequences for the pseudo-terminal and the terminal's key sequences into key records, so both
// the screen and the keys pass through wine's own translation; the idle marker, which a cell
// cannot carry, goes through standard error (a pipe here) and the harness's terminal. Wine
// notices no change of the terminal's size after the start (no window-size record comes on
// SIGWINCH), so the small-window notice and the repaint after growing back are shown only from
// the start (a small terminal at the start shows the notice); see the test below.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "e2e/pty_session.h"
#include "game/key_loop.h"
#include "support/scripted_keys.h"

namespace {

std::string FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// wine-run (the build folder's prefix, the warm wine server) on a program of the Windows build,
// its standard error sent on to the terminal, where the harness finds the idle markers.
std::vector<std::string> UnderWine(const std::vector<std::string>& arguments) {
  std::vector<std::string> argv = {
      "/bin/bash", "-c", "exec \"$0\" \"$@\" 2> >(exec cat)", FromEnvironment("BLACKJACK_WINE"),
      FromEnvironment("BLACKJACK_WINDOWS_BIN_DIR") + "/blackjack-seeded.exe"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return argv;
}

class Wine : public testing::Test {
 protected:
  void SetUp() override {
    if (FromEnvironment("BLACKJACK_WINE").empty()) {
      GTEST_SKIP()
          << "run by the Windows build's CTest (BLACKJACK_WINE, BLACKJACK_WINDOWS_BIN_DIR)";
    }
  }
};

struct ModelRun {
  ModelRun(const std::string& typed, std::uint32_t seed, int columns = 80, int rows = 28)
      : window(columns, rows), keys(typed) {
    RunGame(game, console, [seed](TRandom& r) { r.Seed(seed); });
  }
  TWindow window;
  ScriptedKeys keys;
  TRandom random;
  TConsole console{window, keys, random};
  TGameState game;
};

// Every cell's character and colours; wine's default colours are those of attribute 07.
testing::AssertionResult SameScreen(const PtySession& terminal, const TWindow& model) {
  const auto index = [](int shown, int fallback) { return shown < 0 ? fallback : shown; };
  for (int row = 1; row <= model.Rows(); ++row) {
    for (int column = 1; column <= model.Columns(); ++column) {
      const TCell& expected = model.Cell(column, row);
      const PtySession::Cell shown = terminal.CellAt(column, row);
      const int foreground = TerminalIndex(TextColourOf(expected.Attr));
      const int background = TerminalIndex(BackgroundOf(expected.Attr));
      const int shownForeground = index(shown.foreground, 7);
      const int shownBackground = index(shown.background, 0);
      const std::string text = shown.text.empty() ? " " : shown.text;
      if (text != expected.Text() || shownForeground != foreground ||
          shownBackground != background) {
        return testing::AssertionFailure()
               << "cell " << column << "," << row << " shows '" << text << "' " << shownForeground
               << " on " << shownBackground << ", the model '" << expected.Text() << "' "
               << foreground << " on " << background << "\nrow: " << terminal.Row(row);
      }
    }
  }
  return testing::AssertionSuccess();
}

// Wine's console writes the screen on its own time: after the marker, what it still sends.
bool Settled(PtySession& terminal, int timeoutMillis = 20000) {
  if (!terminal.WaitIdle(timeoutMillis)) return false;
  terminal.Pump(60);
  return true;
}

void TypeKeys(PtySession& terminal, const std::string& keys) {
  for (char key : keys) {
    terminal.Send(std::string(1, key));
    ASSERT_TRUE(Settled(terminal)) << "after " << key;
  }
}

TEST_F(Wine, TheHelpScreenTheTableAndWholeRoundsAreTheModels) {
  const std::uint32_t seed = 20220901;
  PtySession game(UnderWine({std::to_string(seed)}), {});
  ASSERT_TRUE(Settled(game));
  EXPECT_TRUE(SameScreen(game, ModelRun("", seed).window)) << "the help screen";
  EXPECT_EQ(game.Row(15), "off\", and the player\xE2\x80\x99s stake is returned.");
  EXPECT_EQ(game.CursorColumn(), 32);
  EXPECT_EQ(game.CursorRow(), 26);
  EXPECT_TRUE(game.CursorVisible());
  std::string typed;
  // The empty table, a deal, hit, stay, the next deal, N.
  for (const char* keys : {"\r", "d", "h", "s", "D", "s", "d", "hh", "S", "n", "d", "s"}) {
    typed += keys;
    TypeKeys(game, keys);
    EXPECT_TRUE(SameScreen(game, ModelRun(typed, seed).window)) << "after " << typed;
  }
  EXPECT_FALSE(game.CursorVisible());
  game.Send("x");
  EXPECT_EQ(game.WaitExit(20000), 0);
  EXPECT_TRUE(game.CursorVisible());
}

// The keys the Windows reader knows, as wine turns the terminal's sequences into key records:
// each plays as its letter does on Linux (F10 deals, Up hits, Delete stays, ...).
struct KeyCase {
  const char* name;
  const char* bytes;
  const char* letters;  // the same keys as letters, for the model
};

TEST_F(Wine, NamedKeysPlayAsTheirLettersDoOnLinux) {
  const KeyCase cases[] = {
      {"Enter, F10, Up, Delete", "\r|\x1b[21~|\x1b[A|\x1b[3~", "\rdhs"},
      {"lower and upper case", "\r|d|H|S|D|h", "\rdhsdh"},
  };
  for (const KeyCase& keys : cases) {
    const std::uint32_t seed = 77;
    PtySession game(UnderWine({std::to_string(seed)}), {});
    ASSERT_TRUE(Settled(game)) << keys.name;
    std::string bytes = keys.bytes;
    for (std::size_t at = 0; at <= bytes.size();) {
      const std::size_t bar = std::min(bytes.find('|', at), bytes.size());
      game.Send(bytes.substr(at, bar - at));
      ASSERT_TRUE(Settled(game)) << keys.name;
      at = bar + 1;
    }
    EXPECT_TRUE(SameScreen(game, ModelRun(keys.letters, seed).window)) << keys.name;
    game.Send("x");
    EXPECT_EQ(game.WaitExit(20000), 0) << keys.name;
  }
}

TEST_F(Wine, ASmallWindowAtTheStartShowsTheNoticeAndXLeaves) {
  PtySession game(UnderWine({"1"}), {.columns = 80, .rows = 24});
  ASSERT_TRUE(Settled(game));
  EXPECT_EQ(game.Row(1),
            "blackjack needs a window of at least 78x28; this one is 80x24. Please enlarge");
  EXPECT_EQ(game.Row(2), "it. Press X to leave.");
  game.Send("x");
  EXPECT_EQ(game.WaitExit(20000), 0);
}

}  // namespace
