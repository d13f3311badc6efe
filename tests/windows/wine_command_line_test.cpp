// The Windows game's arguments under wine, as tests/e2e/command_line_test.cpp runs the Linux
// game's: the same texts and statuses, with Windows' line ends (the C runtime writes standard
// output and error in text mode); and, started with its output on a file or a pipe, no game.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "program/command_line.h"
#include "windows/wine_session.h"

namespace {

// NOLINTNEXTLINE(readability-identifier-naming): a test suite, named as its tests are
class WineCommandLine : public Wine {};

struct TRun {
  std::string Out;
  std::string Err;
  int Status = -1;
};

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(n));
  close(fd);
  return text;
}

// The program under wine with standard input on /dev/null and its outputs into pipes.
TRun RunWithPipes(const std::vector<std::string>& arguments) {
  const std::vector<std::string> argv =
      UnderWineIn("exec \"$0\" \"$@\"", "blackjack.exe", arguments);
  int out[2];
  int err[2];
  if (pipe(out) != 0 || pipe(err) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    const int null = open("/dev/null", O_RDONLY);
    dup2(null, STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    for (int fd : {null, out[0], out[1], err[0], err[1]}) close(fd);
    std::vector<char*> pointers;
    pointers.reserve(argv.size() + 1);
    for (const std::string& argument : argv)
      pointers.push_back(const_cast<char*>(argument.c_str()));
    pointers.push_back(nullptr);
    execv(pointers[0], pointers.data());
    _exit(127);
  }
  close(out[1]);
  close(err[1]);
  TRun run;
  run.Out = ReadAll(out[0]);  // small texts: neither pipe fills while the other is read
  run.Err = ReadAll(err[0]);
  int status = 0;
  waitpid(child, &status, 0);
  run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

// Text as the Windows C runtime writes it in text mode.
std::string WindowsLines(const std::string& text) {
  std::string lines;
  for (char c : text) lines += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return lines;
}

TEST_F(WineCommandLine, HelpVersionAndBadArgumentsAsOnLinux) {
  const struct {
    std::vector<std::string> Arguments;
    std::string Out;
    std::string Err;
    int Status;
  } cases[] = {
      {{"--help"}, std::string(UsageText), "", 0},
      {{"-h"}, std::string(UsageText), "", 0},
      {{"--version"}, "blackjack 1.0\nv1.0, September 2022\n", "", 0},
      {{"--x"}, "", "blackjack: unknown option '--x'; try 'blackjack --help'\n", 2},
      {{"extra"}, "", "blackjack: unexpected argument 'extra'; try 'blackjack --help'\n", 2},
      {{}, "", "blackjack: standard input and output must be a console\n", 1},
  };
  for (const auto& c : cases) {
    const std::string shown = c.Arguments.empty() ? "(none)" : c.Arguments.front();
    const TRun run = RunWithPipes(c.Arguments);
    EXPECT_EQ(run.Status, c.Status) << shown;
    EXPECT_EQ(run.Out, WindowsLines(c.Out)) << shown;
    EXPECT_EQ(run.Err, WindowsLines(c.Err)) << shown;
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
    EXPECT_EQ(ReadAll(open(file.c_str(), O_RDONLY)), "");
  }
  std::remove(file.c_str());
}

}  // namespace
