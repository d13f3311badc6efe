// The real game under a shell's job control and on terminals that misbehave: stops it does not
// catch, a kill while it is suspended, a terminal that takes no output or was left non-blocking,
// one alternate screen a run, a locale with a missing category, and an exit from inside curses.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "e2e/helpers.h"
#include "e2e/pty_session.h"

namespace {

bool SameModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_lflag == b.c_lflag;
}

struct TSignalCase {
  const char* Name;
  int Signal;
  friend void PrintTo(const TSignalCase& c, std::ostream* out) { *out << c.Name; }
};

std::string SignalName(const testing::TestParamInfo<TSignalCase>& info) {
  return info.param.Name;
}

// While a job is stopped its shell puts its own modes back; fg must find the game raw again.
// NOLINTNEXTLINE(readability-identifier-naming): a test suite, named as its tests are
class StopFromOutside : public testing::TestWithParam<TSignalCase> {};

TEST_P(StopFromOutside, FgTakesTheTerminalsModesAgainAndRepaints) {
  TPtySession game = Game({.Job = true});
  ASSERT_TRUE(game.WaitIdle());
  TypeKeys(game, {"\r", "d"});
  const std::vector<std::string> table = Rows(game);
  game.SignalJob(GetParam().Signal);
  ASSERT_TRUE(WaitForStop(game));
  ASSERT_TRUE(Cooked(game.OutputModes()));
  game.ContinueJob();
  ASSERT_TRUE(game.WaitIdle());
  EXPECT_FALSE(Cooked(game.OutputModes()));
  EXPECT_EQ(Rows(game), table);
  // A single key, no Enter: it acts only on a raw terminal.
  game.Send("x");
  EXPECT_EQ(game.WaitExit(3000), 0);
}

INSTANTIATE_TEST_SUITE_P(TerminalJobs, StopFromOutside,
                         testing::Values(TSignalCase{"SIGSTOP", SIGSTOP},
                                         TSignalCase{"SIGTTIN", SIGTTIN},
                                         TSignalCase{"SIGTTOU", SIGTTOU}),
                         SignalName);

TEST(TerminalJobs, AGameKilledWhileSuspendedLeavesTheShellsTerminalAlone) {
  TPtySession game = Game({.Job = true});
  ASSERT_TRUE(game.WaitIdle());
  TypeKeys(game, {"\r", "d"});
  game.Send("\x1a");
  ASSERT_TRUE(WaitForStop(game));
  // The user types at the shell's prompt (its echo is the shell's terminal's), then kills the job.
  game.Send("ls\n");
  game.Pump(100);
  const std::size_t before = game.Output().size();
  const termios modes = game.OutputModes();
  game.KillJob();
  EXPECT_EQ(game.WaitExit(), 128 + SIGTERM);
  EXPECT_EQ(game.Output().substr(before), "");
  EXPECT_TRUE(SameModes(game.OutputModes(), modes));
  EXPECT_EQ(game.PendingInput(), 3);  // "ls\n", still the shell's to read
}

// The orderly end after a stop signal waits for the terminal; it must not wait for long.
// NOLINTNEXTLINE(readability-identifier-naming): a test suite, named as its tests are
class StopSignalOnAStalledTerminal : public testing::TestWithParam<TSignalCase> {};

TEST_P(StopSignalOnAStalledTerminal, EndsTheGameWithinASecond) {
  TPtySession game = Game();
  ASSERT_TRUE(game.WaitIdle());
  TypeKeys(game, {"\r", "d"});
  game.StallOutput(true);
  game.Signal(GetParam().Signal);
  EXPECT_EQ(game.WaitExitUnread(1000), 128 + GetParam().Signal);
  EXPECT_TRUE(Cooked(game.OutputModes()));
  game.StallOutput(false);
}

INSTANTIATE_TEST_SUITE_P(TerminalJobs, StopSignalOnAStalledTerminal,
                         testing::Values(TSignalCase{"SIGTERM", SIGTERM},
                                         TSignalCase{"SIGHUP", SIGHUP},
                                         TSignalCase{"SIGINT", SIGINT},
                                         TSignalCase{"SIGQUIT", SIGQUIT}),
                         SignalName);

// The file status flags of the terminal, as the shell that ran the game then sees them.
constexpr int NonBlocking = 04000;
int ShellsFlags(const std::string& output) {
  const auto at = output.rfind("flags:");
  return at == std::string::npos ? -1 : std::stoi(output.substr(at + 6), nullptr, 8);
}

TEST(TerminalJobs, ATerminalLeftNonBlockingNeitherSpinsNorStaysSo) {
  TPtySession game(
      {"/bin/sh", "-c", "\"$0\" 3; cat /proc/self/fdinfo/0", BuiltProgram("blackjack-seeded")},
      {.NonBlocking = true});
  ASSERT_TRUE(game.WaitIdle());
  game.StallOutput(true);
  game.Send("\r");  // the table: more than a stalled terminal takes at once
  usleep(200000);
  const pid_t pid = game.FirstChild();
  const long before = CpuMillis(pid);
  usleep(500000);
  EXPECT_LT(CpuMillis(pid) - before, 100);
  game.StallOutput(false);
  ASSERT_TRUE(game.WaitIdle());
  EXPECT_EQ(game.Row(27), Legend);
  game.Send("x");
  EXPECT_EQ(game.WaitExit(), 0);
  const int flags = ShellsFlags(game.Output());
  ASSERT_GE(flags, 0);
  EXPECT_NE(flags & NonBlocking, 0);
}

TEST(TerminalJobs, OneAlternateScreenARunAndTheShellsCursorComesBack) {
  TPtySession game({"/bin/sh", "-c", "printf '\\n\\n\\nprompt> '; exec \"$0\" 3",
                    BuiltProgram("blackjack-seeded")},
                   {});
  ASSERT_TRUE(game.WaitIdle());
  TypeKeys(game, {"\r", "d"});
  game.Send("x");
  EXPECT_EQ(game.WaitExit(), 0);
  EXPECT_EQ(Count(game.Output(), "\x1b[?1049h"), 1u);
  EXPECT_EQ(Count(game.Output(), "\x1b[?1049l"), 1u);
  EXPECT_EQ(game.Row(4), "prompt>");
  EXPECT_EQ(game.CursorRow(), 4);  // on the shell's line (curses ends at the line's start)
}

TEST(TerminalJobs, OneMissingLocaleCategoryKeepsTheUtf8Glyphs) {
  TPtySession game = Game({.Environment = {"LC_ALL", "LANG=C.UTF-8", "LC_TIME=xx_YY.UTF-8"}});
  ASSERT_TRUE(game.WaitIdle());
  EXPECT_NE(game.Output().find("\xE2\x80\x99"), std::string::npos);
  game.Send("\rx");
  EXPECT_EQ(game.WaitExit(), 0);
}

TEST(TerminalJobs, AnExitFromInsideTheProgramGivesTheTerminalBack) {
  TPtySession probe({BuiltProgram("terminal_probe"), "exit"}, {});
  ASSERT_TRUE(probe.WaitIdle());
  ASSERT_TRUE(probe.AltScreen());
  probe.Send("e");
  EXPECT_EQ(probe.WaitExit(), 1);
  EXPECT_FALSE(probe.AltScreen());
  EXPECT_TRUE(probe.CursorVisible());
  EXPECT_TRUE(Cooked(probe.OutputModes()));
}

}  // namespace
