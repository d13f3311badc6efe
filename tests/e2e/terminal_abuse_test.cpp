// The terminal layer under abuse: absurd window sizes, a terminal that stops reading, every
// signal that ends a process, and keys on one terminal while the screen is on another. However it
// ends, the program gives the terminal back as far as it can, and never hangs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/helpers.h"
#include "e2e/pty_session.h"

namespace {

constexpr const char* Seed = "5";

// The most memory the program has held, in MiB (from /proc), or -1.
long PeakMemoryMiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string field;
  while (status >> field) {
    long kib = 0;
    if (field == "VmHWM:" && status >> kib) return kib / 1024;
  }
  return -1;
}

// Far less than a screen of the reported sizes would take, and far more than the game needs
// (sanitizer builds included).
void ExpectModestMemory(const TPtySession& game, const char* name) {
  const long peak = PeakMemoryMiB(game.Pid());
  EXPECT_GE(peak, 0) << name;
  EXPECT_LT(peak, 1024) << name;
}

struct TSize {
  const char* Name;
  int Columns;
  int Rows;
};

constexpr TSize HugeSizes[] = {
    {"a side beyond what curses can hold", 32768, 28},
    {"a tall one", 80, 32768},
    {"a side curses holds, at an absurd area", 24000, 24000},
};

TEST(TerminalHugeSize, AtStartTheGameDrawsAsIfTheWindowWereTheLargestItModels) {
  for (const TSize& size : HugeSizes) {
    TPtySession game = Game({.ReportedColumns = size.Columns, .ReportedRows = size.Rows}, Seed);
    ASSERT_TRUE(game.WaitIdle()) << size.Name;
    EXPECT_EQ(game.Row(26), HitEnter) << size.Name;
    game.Send("\r");
    ASSERT_TRUE(game.WaitIdle()) << size.Name;
    EXPECT_EQ(game.Row(27), Legend) << size.Name;
    ExpectModestMemory(game, size.Name);
    game.Send("x");
    EXPECT_EQ(game.WaitExit(), 0) << size.Name;
  }
}

TEST(TerminalHugeSize, AResizeToAHugeWindowNeitherCrashesNorGrows) {
  TPtySession game = Game({}, Seed);
  ASSERT_TRUE(game.WaitIdle());
  for (const TSize& size : HugeSizes) {
    game.ReportSize(size.Columns, size.Rows);
    ASSERT_TRUE(game.WaitIdle()) << size.Name;
    EXPECT_EQ(game.Row(26), HitEnter) << size.Name;
    ExpectModestMemory(game, size.Name);
  }
  game.ReportSize(80, 28);
  ASSERT_TRUE(game.WaitIdle());
  game.Send("\r");
  ASSERT_TRUE(game.WaitIdle());
  EXPECT_EQ(game.Row(27), Legend);
  game.Send("x");
  EXPECT_EQ(game.WaitExit(), 0);
}

// Waits until the terminal holds all it can: the program is then blocked in its write.
bool WaitUntilFull(const TPtySession& session) {
  int last = -1;
  for (int tries = 0; tries < 500; ++tries) {
    const int now = session.Unread();
    if (now > 0 && now == last) return true;
    last = now;
    usleep(10000);
  }
  return false;
}

TEST(TerminalBlockedOutput, ACrashOrAStopSignalEndsTheProgramAtOnce) {
  const TEnding endings[] = {{"SIGSEGV", SIGSEGV}, {"SIGABRT", SIGABRT}, {"SIGTERM", SIGTERM},
                             {"SIGHUP", SIGHUP},   {"SIGINT", SIGINT},   {"SIGQUIT", SIGQUIT}};
  for (const TEnding& ending : endings) {
    TPtySession probe = Probe("flood");
    ASSERT_TRUE(probe.WaitIdle()) << ending.Name;
    probe.Send("f");
    ASSERT_TRUE(WaitUntilFull(probe)) << ending.Name;
    probe.Signal(ending.Signal);
    EXPECT_EQ(probe.WaitExitUnread(3000), 128 + ending.Signal) << ending.Name;
    // The modes need no room in the output: they are back even though the reset is lost.
    EXPECT_TRUE(Cooked(probe.OutputModes())) << ending.Name;
  }
}

TEST(TerminalBlockedOutput, TheGameBlockedInCursesWriteEndsAtAStopSignal) {
  TPtySession game = Game({}, Seed);
  ASSERT_TRUE(game.WaitIdle());
  // Every resize draws the whole screen again, and nobody reads it.
  for (int i = 0; i < 200; ++i) {
    game.ReportSize(80 + i % 2, 28);
    usleep(2000);
  }
  ASSERT_TRUE(WaitUntilFull(game));
  game.Signal(SIGTERM);
  EXPECT_EQ(game.WaitExitUnread(3000), 128 + SIGTERM);
  EXPECT_TRUE(Cooked(game.OutputModes()));
}

// Every signal whose default action ends the process, besides the stop signals, SIGSEGV and
// SIGABRT (in the tests of the life cycle).
std::vector<TEnding> FatalSignals() {
  std::vector<TEnding> signals = {
      {"SIGUSR1", SIGUSR1},     {"SIGUSR2", SIGUSR2},   {"SIGALRM", SIGALRM},
      {"SIGVTALRM", SIGVTALRM}, {"SIGPROF", SIGPROF},   {"SIGXCPU", SIGXCPU},
      {"SIGXFSZ", SIGXFSZ},     {"SIGSYS", SIGSYS},     {"SIGTRAP", SIGTRAP},
      {"SIGIO", SIGIO},         {"SIGPWR", SIGPWR},     {"SIGSTKFLT", SIGSTKFLT},
      {"SIGPIPE", SIGPIPE},     {"SIGBUS", SIGBUS},     {"SIGFPE", SIGFPE},
      {"SIGILL", SIGILL},       {"SIGRTMIN", SIGRTMIN}, {"SIGRTMIN+1", SIGRTMIN + 1},
      {"SIGRTMAX", SIGRTMAX}};
  return signals;
}

TEST(TerminalSignals, EverySignalThatEndsTheProgramGivesTheTerminalBack) {
  for (const TEnding& ending : FatalSignals()) {
    TPtySession probe = Probe("keys");
    ASSERT_TRUE(probe.WaitIdle()) << ending.Name;
    ASSERT_TRUE(probe.AltScreen());
    ASSERT_FALSE(Cooked(probe.OutputModes()));
    probe.Signal(ending.Signal);
    EXPECT_EQ(probe.WaitExit(), 128 + ending.Signal) << ending.Name;
    EXPECT_FALSE(probe.AltScreen()) << ending.Name;
    EXPECT_TRUE(probe.CursorVisible()) << ending.Name;
    EXPECT_TRUE(Cooked(probe.OutputModes())) << ending.Name;
  }
}

TEST(TerminalSignals, AStackOverflowStillGivesTheTerminalBack) {
  TPtySession probe = Probe("overflow");
  ASSERT_TRUE(probe.WaitIdle());
  ASSERT_TRUE(probe.AltScreen());
  probe.Send("r");
  EXPECT_EQ(probe.WaitExit(), 128 + SIGSEGV);
  EXPECT_FALSE(probe.AltScreen());
  EXPECT_TRUE(probe.CursorVisible());
  EXPECT_TRUE(Cooked(probe.OutputModes()));
}

TEST(TerminalTwoTerminals, KeysComeRawFromInputsTerminalAndBothAreGivenBack) {
  for (const TEnding& ending : {TEnding{"X", 0}, TEnding{"SIGSEGV", SIGSEGV}}) {
    TPtySession game = Game({.SeparateInput = true}, Seed);
    ASSERT_TRUE(game.WaitIdle()) << ending.Name;
    EXPECT_FALSE(Cooked(game.InputModes())) << ending.Name;
    EXPECT_FALSE(Cooked(game.OutputModes())) << ending.Name;
    EXPECT_EQ(game.InputModes().c_lflag & ISIG, 0u) << ending.Name;
    // One key, no line end: it arrives only when the input terminal is raw.
    game.Send("\r");
    ASSERT_TRUE(game.WaitIdle()) << ending.Name;
    EXPECT_EQ(game.Row(27), Legend);
    if (ending.Signal == 0) {
      game.Send("x");
    } else {
      game.Signal(ending.Signal);
    }
    EXPECT_EQ(game.WaitExit(), ending.Signal == 0 ? 0 : 128 + ending.Signal) << ending.Name;
    EXPECT_TRUE(Cooked(game.InputModes())) << ending.Name;
    EXPECT_TRUE(Cooked(game.OutputModes())) << ending.Name;
  }
}

}  // namespace
