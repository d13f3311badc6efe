// The shipped game's arguments, run as a script would run it: no terminal, output into pipes.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/pty_session.h"
#include "program/command_line.h"

namespace {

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

// Runs the game with its standard input on /dev/null and its outputs into pipes, or its standard
// output into a file.
TRun RunWithPipes(const std::vector<std::string>& arguments, const char* outputFile = nullptr) {
  int out[2];
  int err[2];
  if (pipe(out) != 0 || pipe(err) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    const int null = open("/dev/null", O_RDONLY);
    dup2(null, STDIN_FILENO);
    dup2(outputFile != nullptr ? open(outputFile, O_WRONLY) : out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    for (int fd : {null, out[0], out[1], err[0], err[1]}) close(fd);
    const std::string program = BuiltProgram("blackjack");
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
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

TEST(ShippedCommandLine, HelpVersionAndBadArgumentsWithoutATerminal) {
  struct TCase {
    std::vector<std::string> Arguments;
    std::string Out;
    std::string Err;
    int Status;
  };
  const std::string unknown = "blackjack: unknown option '--x'; try 'blackjack --help'\n";
  const std::vector<TCase> cases = {
      {{"--help"}, std::string(UsageText), "", 0},
      {{"-h"}, std::string(UsageText), "", 0},
      {{"--version"}, "blackjack 1.0\nv1.0, September 2022\n", "", 0},
      {{"--x"}, "", unknown, 2},
      {{"--x", "--help"}, "", unknown, 2},
      {{"extra"}, "", "blackjack: unexpected argument 'extra'; try 'blackjack --help'\n", 2},
      {{}, "", "blackjack: standard input and output must be a terminal\n", 1},
  };
  for (const TCase& c : cases) {
    const std::string shown = c.Arguments.empty() ? "(none)" : c.Arguments.front();
    const TRun run = RunWithPipes(c.Arguments);
    EXPECT_EQ(run.Status, c.Status) << shown;
    EXPECT_EQ(run.Out, c.Out) << shown;
    EXPECT_EQ(run.Err, c.Err) << shown;
  }
}

TEST(ShippedCommandLine, ATextThatCannotBeWrittenIsAnError) {
  for (const char* option : {"--help", "--version"}) {
    const TRun run = RunWithPipes({option}, "/dev/full");
    EXPECT_EQ(run.Status, 1) << option;
    EXPECT_EQ(run.Err, "blackjack: cannot write to standard output: No space left on device\n")
        << option;
  }
}

TEST(ShippedCommandLine, ABadArgumentLeavesTheTerminalAlone) {
  TPtySession terminal({BuiltProgram("blackjack"), "--x"}, {});
  EXPECT_EQ(terminal.WaitExit(), 2);
  // Only the message, with the terminal's own line ending: not one control sequence.
  EXPECT_EQ(terminal.Output(), "blackjack: unknown option '--x'; try 'blackjack --help'\r\n");
  EXPECT_FALSE(terminal.AltScreen());
}

}  // namespace
