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
void ExpectModestMemory(const PtySession& game, const char* name) {
  const long peak = PeakMemoryMiB(game.Pid());
  EXPECT_GE(peak, 0) << name;
  EXPECT_LT(peak, 1024) << name;
}

struct Size {
  const char* name;
  int columns;
  int rows;
};

constexpr Size HugeSizes[] = {
    {"a side beyond what curses can hold", 32768, 28},
    {"a tall one", 80, 32768},
    {"a side curses holds, at an absurd area", 24000, 24000},
};

TEST(TerminalHugeSize, AtStartTheGameDrawsAsIfTheWindowWereTheLargestItModels) {
  for (const Size& size : HugeSizes) {
    PtySession game = Game({.reportedColumns = size.columns, .reportedRows = size.rows}, Seed);
    ASSERT_TRUE(game.WaitIdle()) << size.name;
    EXPECT_EQ(game.Row(26), HitEnter) << size.name;
    game.Send("\r");
    ASSERT_TRUE(game.WaitIdle()) << size.name;
    EXPECT_EQ(game.Row(27), Legend) << size.name;
    ExpectModestMemory(game, size.name);
    game.Send("x");
    EXPECT_EQ(game.WaitExit(), 0) << size.name;
  }
}

TEST(TerminalHugeSize, AResizeToAHugeWindowNeitherCrashesNorGrows) {
  PtySession game = Game({}, Seed);
  ASSERT_TRUE(game.WaitIdle());
  for (const Size& size : HugeSizes) {
    game.ReportSize(size.columns, size.rows);
    ASSERT_TRUE(game.WaitIdle()) << size.name;
    EXPECT_EQ(game.Row(26), HitEnter) << size.name;
    ExpectModestMemory(game, size.name);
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
bool WaitUntilFull(const PtySession& session) {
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
  const Ending endings[] = {{"SIGSEGV", SIGSEGV}, {"SIGABRT", SIGABRT}, {"SIGTERM", SIGTERM},
                            {"SIGHUP", SIGHUP},   {"SIGINT", SIGINT},   {"SIGQUIT", SIGQUIT}};
  for (const Ending& ending : endings) {
    PtySession probe = Probe("flood");
    ASSERT_TRUE(probe.WaitIdle()) << ending.name;
    probe.Send("f");
    ASSERT_TRUE(WaitUntilFull(probe)) << ending.name;
    probe.Signal(ending.signal);
    EXPECT_EQ(probe.WaitExitUnread(3000), 128 + ending.signal) << ending.name;
    // The modes need no room in the output: they are back even though the reset is lost.
    EXPECT_TRUE(Cooked(probe.OutputModes())) << ending.name;
  }
}

TEST(TerminalBlockedOutput, TheGameBlockedInCursesWriteEndsAtAStopSignal) {
  PtySession game = Game({}, Seed);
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
std::vector<Ending> FatalSignals() {
  std::vector<Ending> signals = {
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
  for (const Ending& ending : FatalSignals()) {
    PtySession probe = Probe("keys");
    ASSERT_TRUE(probe.WaitIdle()) << ending.name;
    ASSERT_TRUE(probe.AltScreen());
    ASSERT_FALSE(Cooked(probe.OutputModes()));
    probe.Signal(ending.signal);
    EXPECT_EQ(probe.WaitExit(), 128 + ending.signal) << ending.name;
    EXPECT_FALSE(probe.AltScreen()) << ending.name;
    EXPECT_TRUE(probe.CursorVisible()) << ending.name;
    EXPECT_TRUE(Cooked(probe.OutputModes())) << ending.name;
  }
}

TEST(TerminalSignals, AStackOverflowStillGivesTheTerminalBack) {
  PtySession probe = Probe("overflow");
  ASSERT_TRUE(probe.WaitIdle());
  ASSERT_TRUE(probe.AltScreen());
  probe.Send("r");
  EXPECT_EQ(probe.WaitExit(), 128 + SIGSEGV);
  EXPECT_FALSE(probe.AltScreen());
  EXPECT_TRUE(probe.CursorVisible());
  EXPECT_TRUE(Cooked(probe.OutputModes()));
}

TEST(TerminalTwoTerminals, KeysComeRawFromInputsTerminalAndBothAreGivenBack) {
  for (const Ending& ending : {Ending{"X", 0}, Ending{"SIGSEGV", SIGSEGV}}) {
    PtySession game = Game({.separateInput = true}, Seed);
    ASSERT_TRUE(game.WaitIdle()) << ending.name;
    EXPECT_FALSE(Cooked(game.InputModes())) << ending.name;
    EXPECT_FALSE(Cooked(game.OutputModes())) << ending.name;
    EXPECT_EQ(game.InputModes().c_lflag & ISIG, 0u) << ending.name;
    // One key, no line end: it arrives only when the input terminal is raw.
    game.Send("\r");
    ASSERT_TRUE(game.WaitIdle()) << ending.name;
    EXPECT_EQ(game.Row(27), Legend);
    if (ending.signal == 0) {
      game.Send("x");
    } else {
      game.Signal(ending.signal);
    }
    EXPECT_EQ(game.WaitExit(), ending.signal == 0 ? 0 : 128 + ending.signal) << ending.name;
    EXPECT_TRUE(Cooked(game.InputModes())) << ending.name;
    EXPECT_TRUE(Cooked(game.OutputModes())) << ending.name;
  }
}

}  // namespace
