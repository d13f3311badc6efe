// The real game in a pseudo-terminal of 80x28: what a player sees is what the window model of the
// same keys and seed holds.
#include <gtest/gtest.h>

#include <regex>

#include "e2e/helpers.h"
#include "e2e/pty_session.h"
#include "support/game_model.h"
#include "terminal/idle_marker.h"

namespace {

// Compares every cell's character and colours; the first difference is reported.
testing::AssertionResult SameScreen(const TPtySession& terminal, const TWindow& model) {
  for (int row = 1; row <= model.Rows(); ++row) {
    for (int column = 1; column <= model.Columns(); ++column) {
      const TCell& expected = model.Cell(column, row);
      const TPtySession::TCell shown = terminal.CellAt(column, row);
      const int foreground = TerminalIndex(TextColourOf(expected.Attr));
      const int background = TerminalIndex(BackgroundOf(expected.Attr));
      if (shown.Text != expected.Text() || shown.Foreground != foreground ||
          shown.Background != background) {
        return testing::AssertionFailure()
               << "cell " << column << "," << row << " shows '" << shown.Text << "' "
               << shown.Foreground << " on " << shown.Background << ", the model '"
               << expected.Text() << "' " << foreground << " on " << background
               << "\nrow: " << terminal.Row(row);
      }
    }
  }
  return testing::AssertionSuccess();
}

// Whether the terminal shows what the window model holds after the same keys from the same seed.
testing::AssertionResult ShowsTheModel(const TPtySession& terminal, const std::string& typed,
                                       std::uint32_t seed) {
  TGameModel model(TScriptedKeys(typed), 80, 28);
  model.Play(seed);
  return SameScreen(terminal, model.Window);
}

// The shipped game writes no marker: wait until a row shows a text.
bool WaitForRow(TPtySession& terminal, int row, const std::string& text) {
  for (int i = 0; i < 400; ++i) {  // up to 10 s, for slow sanitizer builds
    if (terminal.Row(row) == text) return true;
    terminal.Pump(25);
  }
  return false;
}

TEST(Game, TheShippedGameFromHelpScreenToX) {
  TPtySession game({BuiltProgram("blackjack")}, {});
  ASSERT_TRUE(WaitForRow(game, 26, HitEnter));
  EXPECT_EQ(game.Row(1), "Simple Blackjack game for 1 player - v1.0, September 2022.");
  EXPECT_EQ(game.Row(15), "off\", and the player\xE2\x80\x99s stake is returned.");
  EXPECT_EQ(game.CursorColumn(), 32);
  EXPECT_EQ(game.CursorRow(), 26);
  EXPECT_TRUE(game.CursorVisible());
  game.Send("\r");
  ASSERT_TRUE(WaitForRow(game, 1, "Simple Blackjack game for 1 player."));
  ASSERT_TRUE(WaitForRow(game, 28, "  N = New game - D = Deal - H = Hit - S = Stay - X = Exit"));
  EXPECT_FALSE(game.CursorVisible());
  game.Send("x");
  EXPECT_EQ(game.WaitExit(), 0);
  EXPECT_TRUE(game.CursorVisible());
  EXPECT_FALSE(game.AltScreen());
  EXPECT_EQ(game.Output().find(IdleMarker), std::string::npos);
}

TEST(Game, WholeRoundsShowWhatTheModelHolds) {
  const std::uint32_t seed = 20220901;
  TPtySession game = Game({}, std::to_string(seed));
  ASSERT_TRUE(game.WaitIdle());
  EXPECT_TRUE(ShowsTheModel(game, "", seed));
  std::string typed;
  for (const char* keys : {"\r", "d", "h", "s", "D", "s", "d", "hh", "S", "n", "d", "s"}) {
    typed += keys;
    TypeBytes(game, keys);
    EXPECT_TRUE(ShowsTheModel(game, typed, seed)) << "after " << typed;
    // Hidden, the cursor waits at the top, where a resize cannot scroll the shell's lines away.
    EXPECT_FALSE(game.CursorVisible()) << "after " << typed;
    EXPECT_EQ(game.CursorRow(), 1) << "after " << typed;
  }
  game.Send("x");
  EXPECT_EQ(game.WaitExit(), 0);
}

// A terminal type can claim rep (CSI n b) where the terminal ignores it (rxvt-unicode, mosh and
// others under xterm-256color), and a repeat would tear the cards: under UTF-8, curses sends none.
// Under a one-byte character set it still does, which shows that the search would find one.
TEST(Game, NoRepeatGoesOutUnderUtf8) {
  struct TCase {
    const char* Locale;
    bool Repeats;
  };
  const std::uint32_t seed = 20220901;
  const std::regex repeat("\x1b\\[[0-9]+b");
  for (const TCase& c : {TCase{"C.UTF-8", false}, TCase{"C", true}}) {
    TPtySession game = Game({.Term = "xterm-256color", .Locale = c.Locale}, std::to_string(seed));
    ASSERT_TRUE(game.WaitIdle()) << c.Locale;
    TypeBytes(game, "\rdhs");
    EXPECT_TRUE(ShowsTheModel(game, "\rdhs", seed)) << c.Locale;
    EXPECT_EQ(std::regex_search(game.Output(), repeat), c.Repeats) << c.Locale;
    game.Send("x");
    EXPECT_EQ(game.WaitExit(), 0) << c.Locale;
  }
}

TEST(Game, XInEveryStateEndsWithStatus0AndAVisibleCursor) {
  for (const char* keys : {"\r", "\rd", "\rds", "\rdh", "\rdn"}) {
    TPtySession game = Game({}, "5");
    ASSERT_TRUE(game.WaitIdle());
    TypeBytes(game, keys);
    game.Send("X");
    EXPECT_EQ(game.WaitExit(), 0) << keys;
    EXPECT_TRUE(game.CursorVisible()) << keys;
    EXPECT_FALSE(game.AltScreen()) << keys;
  }
}

TEST(Game, ArrowAndFunctionKeysPlayByTheirSecondCodes) {
  const std::uint32_t seed = 77;
  TPtySession game = Game({}, std::to_string(seed));
  ASSERT_TRUE(game.WaitIdle());
  game.Send("\r");
  ASSERT_TRUE(game.WaitIdle());
  game.Send("\x1b[21~");  // F10 deals
  ASSERT_TRUE(game.WaitIdle());
  game.Send("\x1b[A");  // Up hits
  ASSERT_TRUE(game.WaitIdle());
  game.Send("\x1b[3~");  // Delete stays
  ASSERT_TRUE(game.WaitIdle());
  EXPECT_TRUE(ShowsTheModel(game, "\rdhs", seed));
}

}  // namespace
