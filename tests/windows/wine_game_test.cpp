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

// NOLINTNEXTLINE(readability-identifier-naming): a test suite, named as its tests are
class Wine : public testing::Test {
  // as its tests are
 protected:
  void SetUp() override {
    if (FromEnvironment("BLACKJACK_WINE").empty()) {
      GTEST_SKIP()
          << "run by the Windows build's CTest (BLACKJACK_WINE, BLACKJACK_WINDOWS_BIN_DIR)";
    }
  }
};

struct TModelRun {
  TModelRun(const std::string& typed, std::uint32_t seed, int columns = 80, int rows = 28)
      : Window(columns, rows), Keys(typed) {
    RunGame(Game, Console, [seed](TRandom& r) { r.Seed(seed); });
  }
  TWindow Window;
  TScriptedKeys Keys;
  TRandom Random;
  TConsole Console{Window, Keys, Random};
  TGameState Game;
};

// Every cell's character and colours; wine's default colours are those of attribute 07.
testing::AssertionResult SameScreen(const TPtySession& terminal, const TWindow& model) {
  const auto index = [](int shown, int fallback) { return shown < 0 ? fallback : shown; };
  for (int row = 1; row <= model.Rows(); ++row) {
    for (int column = 1; column <= model.Columns(); ++column) {
      const TCell& expected = model.Cell(column, row);
      const TPtySession::TCell shown = terminal.CellAt(column, row);
      const int foreground = TerminalIndex(TextColourOf(expected.Attr));
      const int background = TerminalIndex(BackgroundOf(expected.Attr));
      const int shownForeground = index(shown.Foreground, 7);
      const int shownBackground = index(shown.Background, 0);
      const std::string text = shown.Text.empty() ? " " : shown.Text;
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
bool Settled(TPtySession& terminal, int timeoutMillis = 20000) {
  if (!terminal.WaitIdle(timeoutMillis)) return false;
  terminal.Pump(60);
  return true;
}

void TypeKeys(TPtySession& terminal, const std::string& keys) {
  for (char key : keys) {
    terminal.Send(std::string(1, key));
    ASSERT_TRUE(Settled(terminal)) << "after " << key;
  }
}

TEST_F(Wine, TheHelpScreenTheTableAndWholeRoundsAreTheModels) {
  const std::uint32_t seed = 20220901;
  TPtySession game(UnderWine({std::to_string(seed)}), {});
  ASSERT_TRUE(Settled(game));
  EXPECT_TRUE(SameScreen(game, TModelRun("", seed).Window)) << "the help screen";
  EXPECT_EQ(game.Row(15), "off\", and the player\xE2\x80\x99s stake is returned.");
  EXPECT_EQ(game.CursorColumn(), 32);
  EXPECT_EQ(game.CursorRow(), 26);
  EXPECT_TRUE(game.CursorVisible());
  std::string typed;
  // The empty table, a deal, hit, stay, the next deal, N.
  for (const char* keys : {"\r", "d", "h", "s", "D", "s", "d", "hh", "S", "n", "d", "s"}) {
    typed += keys;
    TypeKeys(game, keys);
    EXPECT_TRUE(SameScreen(game, TModelRun(typed, seed).Window)) << "after " << typed;
  }
  EXPECT_FALSE(game.CursorVisible());
  game.Send("x");
  EXPECT_EQ(game.WaitExit(20000), 0);
  EXPECT_TRUE(game.CursorVisible());
}

// The keys the Windows reader knows, as wine turns the terminal's sequences into key records:
// each plays as its letter does on Linux (F10 deals, Up hits, Delete stays, ...).
struct TKeyCase {
  const char* Name;
  const char* Bytes;
  const char* Letters;  // the same keys as letters, for the model
};

TEST_F(Wine, NamedKeysPlayAsTheirLettersDoOnLinux) {
  const TKeyCase cases[] = {
      {"Enter, F10, Up, Delete", "\r|\x1b[21~|\x1b[A|\x1b[3~", "\rdhs"},
      {"lower and upper case", "\r|d|H|S|D|h", "\rdhsdh"},
  };
  for (const TKeyCase& keys : cases) {
    const std::uint32_t seed = 77;
    TPtySession game(UnderWine({std::to_string(seed)}), {});
    ASSERT_TRUE(Settled(game)) << keys.Name;
    std::string bytes = keys.Bytes;
    for (std::size_t at = 0; at <= bytes.size();) {
      const std::size_t bar = std::min(bytes.find('|', at), bytes.size());
      game.Send(bytes.substr(at, bar - at));
      ASSERT_TRUE(Settled(game)) << keys.Name;
      at = bar + 1;
    }
    EXPECT_TRUE(SameScreen(game, TModelRun(keys.Letters, seed).Window)) << keys.Name;
    game.Send("x");
    EXPECT_EQ(game.WaitExit(20000), 0) << keys.Name;
  }
}

TEST_F(Wine, ASmallWindowAtTheStartShowsTheNoticeAndXLeaves) {
  TPtySession game(UnderWine({"1"}), {.Columns = 80, .Rows = 24});
  ASSERT_TRUE(Settled(game));
  EXPECT_EQ(game.Row(1),
            "blackjack needs a window of at least 78x28; this one is 80x24. Please enlarge");
  EXPECT_EQ(game.Row(2), "it. Press X to leave.");
  game.Send("x");
  EXPECT_EQ(game.WaitExit(20000), 0);
}

}  // namespace
