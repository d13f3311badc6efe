// The shipped game's arguments, run as a script would run it: no terminal, output into pipes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/piped_run.h"
#include "e2e/pty_session.h"
#include "program/command_line.h"

namespace {

// Runs the game with its standard input on /dev/null and its outputs into pipes, or its standard
// output into a file.
TPipedRun RunWithPipes(const std::vector<std::string>& arguments,
                       const char* outputFile = nullptr) {
  std::vector<std::string> argv = {BuiltProgram("blackjack")};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return RunPiped(argv, outputFile);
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
    const TPipedRun run = RunWithPipes(c.Arguments);
    EXPECT_EQ(run.Status, c.Status) << shown;
    EXPECT_EQ(run.Out, c.Out) << shown;
    EXPECT_EQ(run.Err, c.Err) << shown;
  }
}

TEST(ShippedCommandLine, ATextThatCannotBeWrittenIsAnError) {
  for (const char* option : {"--help", "--version"}) {
    const TPipedRun run = RunWithPipes({option}, "/dev/full");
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
