// The terminal layer on a real pseudo-terminal: keys as a terminal sends them, colours and glyphs
// as a terminal shows them, and the terminal given back however the program ends.
#include <gtest/gtest.h>

#include <csignal>

#include "e2e/helpers.h"
#include "e2e/pty_session.h"
#include "support/key_table.h"

namespace {

std::string Shown(const std::vector<int>& codes) {
  std::string text;
  for (int code : codes) {
    if (!text.empty()) text += ' ';
    text += std::to_string(code);
  }
  return text;
}

// Every row of the key table, as real bytes through a pseudo-terminal in raw mode.
TEST(TerminalKeys, EveryRowOfTheKeyTableGivesItsPcCodes) {
  TPtySession probe = Probe("keys");
  ASSERT_TRUE(probe.WaitIdle());
  EXPECT_EQ(probe.Row(1), "keys:");
  for (const TKeyGroup& group : KeyTable()) {
    for (const TKeyCase& row : group.Keys) {
      if (row.Codes.empty()) {
        // A swallowed sequence gives nothing: the key before it still shows.
        probe.Send("z");
        ASSERT_TRUE(probe.WaitIdle());
      }
      probe.Send(row.Bytes);
      ASSERT_TRUE(probe.WaitIdle()) << group.Name << ": " << row.Key;
      EXPECT_EQ(probe.Row(2), row.Codes.empty() ? "122" : Shown(row.Codes))
          << group.Name << ": " << row.Key;
    }
  }
  probe.Send("\x18");
  EXPECT_EQ(probe.WaitExit(), 1);
}

TEST(TerminalColours, EveryCombinationWith256Colours) {
  TPtySession probe = Probe("colours");
  ASSERT_TRUE(probe.WaitIdle());
  for (int ground = 0; ground < 16; ++ground) {
    for (int text = 0; text < 16; ++text) {
      const TPtySession::TCell cell = probe.CellAt(text + 1, ground + 1);
      EXPECT_EQ(cell.Text, "X");
      EXPECT_EQ(cell.Foreground, TerminalIndex(text)) << text << " on " << ground;
      EXPECT_EQ(cell.Background, TerminalIndex(ground)) << text << " on " << ground;
      EXPECT_FALSE(cell.Bold);
    }
  }
  probe.Signal(SIGTERM);
  EXPECT_EQ(probe.WaitExit(), 128 + SIGTERM);
}

TEST(TerminalColours, BrightTextIsBoldWithEightColours) {
  TPtySession probe = Probe("colours", {.Term = "xterm"});
  ASSERT_TRUE(probe.WaitIdle());
  for (int ground = 0; ground < 8; ++ground) {
    for (int text = 0; text < 16; ++text) {
      const TPtySession::TCell cell = probe.CellAt(text + 1, ground + 1);
      EXPECT_EQ(cell.Foreground, TerminalIndex(text & 7)) << text << " on " << ground;
      EXPECT_EQ(cell.Background, TerminalIndex(ground)) << text << " on " << ground;
      EXPECT_EQ(cell.Bold, text >= 8) << text << " on " << ground;
    }
  }
}

TEST(TerminalColours, WithoutColoursACardFaceIsInReverseVideo) {
  TPtySession game({BuiltProgram("blackjack-seeded"), "9"}, {.Term = "vt100"});
  ASSERT_TRUE(game.WaitIdle());
  for (const char* key : {"\r", "d"}) {
    game.Send(key);
    ASSERT_TRUE(game.WaitIdle());
  }
  EXPECT_EQ(game.Row(5), " -----------  -----------");
  EXPECT_TRUE(game.CellAt(2, 5).Reverse);    // the box, Black on LightGray
  EXPECT_TRUE(game.CellAt(5, 7).Reverse);    // inside the box
  EXPECT_FALSE(game.CellAt(14, 5).Reverse);  // the blank between two boxes
  EXPECT_FALSE(game.CellAt(1, 3).Reverse);   // the status line
  EXPECT_TRUE(game.CellAt(1, 27).Bold);      // LightCyan legend: bright
  EXPECT_FALSE(game.CellAt(1, 3).Bold);
}

TEST(TerminalGlyphs, TheQuotationMarkAndNoControlBytes) {
  TPtySession probe = Probe("colours");
  ASSERT_TRUE(probe.WaitIdle());
  EXPECT_EQ(probe.Row(18), "player\xE2\x80\x99s");
  EXPECT_EQ(probe.CellAt(7, 18).Text, "\xE2\x80\x99");
  EXPECT_EQ(probe.CellAt(8, 18).Text, "s");
  // The ESC bytes show as stand-ins (BEL does nothing): the screen was not cleared, no title set.
  EXPECT_EQ(probe.Row(19), "?[2J?]0;pwned!");
  EXPECT_EQ(probe.CellAt(1, 1).Text, "X");
  EXPECT_EQ(probe.Output().find("\x1b]0;pwned"), std::string::npos);
}

TEST(TerminalGlyphs, AsciiStandInsOutsideUtf8) {
  TPtySession probe = Probe("colours", {.Locale = "C"});
  ASSERT_TRUE(probe.WaitIdle());
  EXPECT_EQ(probe.Row(18), "player's");
}

TEST(TerminalSize, ASmallWindowShowsTheNoticeUntilItIsLargeEnough) {
  TPtySession game = Game({.Columns = 80, .Rows = 28}, "1");
  ASSERT_TRUE(game.WaitIdle());
  EXPECT_EQ(game.Row(26), HitEnter);
  // Each resize interrupts the wait for a key: the screen is drawn anew, and the wait goes on.
  game.Resize(80, 24);
  ASSERT_TRUE(game.WaitIdle());
  EXPECT_EQ(game.Row(1),
            "blackjack needs a window of at least 78x28; this one is 80x24. Please enlarge");
  EXPECT_EQ(game.Row(2), "it. Press X to leave.");
  game.Resize(100, 30);
  ASSERT_TRUE(game.WaitIdle());
  EXPECT_EQ(game.Row(1), "Simple Blackjack game for 1 player - v1.0, September 2022.");
  EXPECT_EQ(game.Row(2), "");
  EXPECT_EQ(game.Row(26), HitEnter);
  EXPECT_EQ(game.Row(29), "");
}

TEST(TerminalLifeCycle, TheTerminalIsGivenBackHoweverTheProgramEnds) {
  const TEnding endings[] = {{"SIGTERM", SIGTERM},
                             {"SIGHUP", SIGHUP},
                             {"SIGINT", SIGINT},
                             {"SIGQUIT", SIGQUIT},
                             // A crash: the handler restores what it safely can, then the process
                             // dies of the signal.
                             {"SIGSEGV", SIGSEGV},
                             {"SIGABRT", SIGABRT}};
  for (const TEnding& ending : endings) {
    TPtySession game = Game();
    ASSERT_TRUE(game.WaitIdle()) << ending.Name;
    game.Send("\rd");
    ASSERT_TRUE(game.WaitIdle());
    EXPECT_TRUE(game.AltScreen());
    EXPECT_FALSE(game.CursorVisible());
    game.Signal(ending.Signal);
    EXPECT_EQ(game.WaitExit(), 128 + ending.Signal) << ending.Name;
    EXPECT_FALSE(game.AltScreen()) << ending.Name;
    EXPECT_TRUE(game.CursorVisible()) << ending.Name;
  }
}

TEST(TerminalLifeCycle, AClosedTerminalEndsTheProgramWithStatus1) {
  TPtySession game = Game();
  ASSERT_TRUE(game.WaitIdle());
  game.Hangup();
  EXPECT_EQ(game.WaitExit(), 1);
}

TEST(TerminalLifeCycle, SuspensionGivesTheTerminalBackAndRepaintsAfter) {
  TPtySession game = Game();
  ASSERT_TRUE(game.WaitIdle());
  const std::size_t before = game.Output().size();
  // The program leads a session of its own here, so the kernel does not really stop it (an
  // orphaned process group ignores SIGTSTP): it restores the terminal, goes on at once, and
  // draws everything again, as it does when a shell continues it.
  game.Signal(SIGTSTP);
  ASSERT_TRUE(game.WaitIdle());
  const std::string after = game.Output().substr(before);
  const auto left = after.find("\x1b[?1049l");
  ASSERT_NE(left, std::string::npos);
  EXPECT_NE(after.find("\x1b[?1049h", left), std::string::npos);
  EXPECT_NE(after.find("Hit ENTER", left), std::string::npos);
  EXPECT_TRUE(game.AltScreen());
  EXPECT_EQ(game.Row(26), HitEnter);
  game.Send("\rx");
  EXPECT_EQ(game.WaitExit(), 0);
}

TEST(TerminalLifeCycle, NotATerminalIsAnErrorBeforeAnythingIsDrawn) {
  const std::string command = BuiltProgram("blackjack") + " </dev/null 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  const int status = pclose(pipe);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(output, "blackjack: standard input and output must be a terminal\n");
}

}  // namespace
