// The shipped game's arguments, run as a script would run it: no terminal, output into pipes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "e2e/piped_run.h"
#include "e2e/pty_session.h"
#include "program/command_line.h"

namespace {

// Runs the game with its standard input on /dev/null and its outputs into pipes.
TPipedRun RunWithPipes(const std::vector<std::string>& arguments) {
  std::vector<std::string> argv = {BuiltProgram("blackjack")};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return RunPiped(argv);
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
      {{"--help"}, UsageText(), "", 0},
      {{"-h"}, UsageText(), "", 0},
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

// However standard output is buffered: fully, the flush at the end fails; line by line or not at
// all (stdbuf), the text's own write does, and the flush finds nothing left to fail.
TEST(ShippedCommandLine, ATextThatCannotBeWrittenIsAnError) {
  const char* inherited = std::getenv("ASAN_OPTIONS");
  // stdbuf preloads its library ahead of the sanitizer's runtime, which would refuse to start.
  const std::string asanOptions =
      "ASAN_OPTIONS=" + std::string(inherited != nullptr ? inherited : "") +
      ":verify_asan_link_order=0";
  for (const char* buffering : {"", "-oL", "-o0"}) {
    for (const char* option : {"--help", "--version"}) {
      std::vector<std::string> argv = {BuiltProgram("blackjack"), option};
      if (*buffering != '\0') {
        argv.insert(argv.begin(), {"/usr/bin/env", asanOptions, "stdbuf", buffering});
      }
      const TPipedRun run = RunPiped(argv, "/dev/full");
      const std::string shown = std::string(option) + " " + buffering;
      EXPECT_EQ(run.Status, 1) << shown;
      EXPECT_EQ(run.Err, "blackjack: cannot write to standard output: No space left on device\n")
          << shown;
    }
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
