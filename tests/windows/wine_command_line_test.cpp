// The Windows game's arguments under wine, as tests/e2e/command_line_test.cpp runs the Linux
// game's: the same texts and statuses, but --help's with Windows' own lines, all with Windows'
// line ends (the C runtime writes standard output and error in text mode); a text that cannot be
// written is an error; and, started with its output on a file or a pipe, no game.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/piped_run.h"
#include "program/command_line.h"
#include "windows/wine_session.h"

namespace {

// NOLINTNEXTLINE(readability-identifier-naming): a test suite, named as its tests are
class WineCommandLine : public Wine {};

// The program under wine with standard input on /dev/null and its outputs into pipes.
TPipedRun RunWithPipes(const std::vector<std::string>& arguments) {
  return RunPiped(UnderWineIn("exec \"$0\" \"$@\"", "blackjack.exe", arguments));
}

// Text as the Windows C runtime writes it in text mode.
std::string WindowsLines(const std::string& text) {
  std::string lines;
  for (char c : text) lines += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return lines;
}

TEST_F(WineCommandLine, HelpVersionAndBadArguments) {
  const struct {
    std::vector<std::string> Arguments;
    std::string Out;
    std::string Err;
    int Status;
  } cases[] = {
      {{"--help"}, UsageText(TPlatform::Windows), "", 0},
      {{"-h"}, UsageText(TPlatform::Windows), "", 0},
      {{"--version"}, "blackjack 1.0\nv1.0, September 2022\n", "", 0},
      {{"--x"}, "", "blackjack: unknown option '--x'; try 'blackjack --help'\n", 2},
      {{"extra"}, "", "blackjack: unexpected argument 'extra'; try 'blackjack --help'\n", 2},
      {{}, "", "blackjack: standard input and output must be a console\n", 1},
  };
  for (const auto& c : cases) {
    const std::string shown = c.Arguments.empty() ? "(none)" : c.Arguments.front();
    const TPipedRun run = RunWithPipes(c.Arguments);
    EXPECT_EQ(run.Status, c.Status) << shown;
    EXPECT_EQ(run.Out, WindowsLines(c.Out)) << shown;
    EXPECT_EQ(run.Err, WindowsLines(c.Err)) << shown;
  }
}

// What the Windows game's --help says must hold on Windows: nothing of a POSIX terminal's (job
// control, signals' statuses, a manual page, which the zip has none of).
TEST_F(WineCommandLine, HelpNamesNothingThatOnlyLinuxHas) {
  const TPipedRun run = RunWithPipes({"--help"});
  ASSERT_EQ(run.Status, 0);
  for (const char* linuxOnly :
       {"Ctrl+Z", "suspend", "'fg'", "blackjack(6)", "terminal", "signal", "128+n"}) {
    EXPECT_EQ(run.Out.find(linuxOnly), std::string::npos) << linuxOnly;
  }
  for (const char* windows : {"README.txt", "console", "130 after Ctrl+Break"}) {
    EXPECT_NE(run.Out.find(windows), std::string::npos) << windows;
  }
}

// Standard output on a character device, which Windows' C runtime leaves unbuffered: the text's
// own write fails, and the flush finds nothing left to fail.
TEST_F(WineCommandLine, ATextThatCannotBeWrittenIsAnError) {
  for (const char* option : {"--help", "--version"}) {
    const TPipedRun run =
        RunPiped(UnderWineIn("exec \"$0\" \"$@\" >/dev/full", "blackjack.exe", {option}));
    EXPECT_EQ(run.Status, 1) << option;
    EXPECT_EQ(run.Err,
              WindowsLines("blackjack: cannot write to standard output: No space left on device\n"))
        << option;
  }
}

// In a console, but its output on a file or into a pipe: the message on standard error (the
// console here), status 1, and not a cell of the game written anywhere.
TEST_F(WineCommandLine, OutputOnAFileOrAPipeIsNoConsole) {
  const std::string file = testing::TempDir() + "wine_output_" + std::to_string(getpid());
  const struct {
    const char* Name;
    std::string Shell;
  } cases[] = {
      {"a file", "\"$0\" \"$@\" >'" + file + "'"},
      {"a pipe", "set -o pipefail; \"$0\" \"$@\" | cat >'" + file + "'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TPtySession game(UnderWineIn(c.Shell, "blackjack-seeded.exe", {"1"}), {});
    EXPECT_EQ(game.WaitExit(20000), 1);
    EXPECT_EQ(game.Row(1), "blackjack: standard input and output must be a console");
    EXPECT_EQ(game.Row(2), "");
    std::ifstream written(file);
    EXPECT_EQ(written.peek(), std::ifstream::traits_type::eof());
  }
  std::remove(file.c_str());
}

}  // namespace
