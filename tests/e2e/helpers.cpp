/*
 * Starts the end-to-end tests' programs in pseudo-terminals and drives them in step: a key is
 * sent, then the session is read until the program's next idle marker. The remaining helpers turn
 * a session's screen, job state, output or modes into values a test can compare.
 */
#include "e2e/helpers.h"

#include <gtest/gtest.h>

TPtySession Game(const TPtySession::TOptions& options, const std::string& seed) {
  return TPtySession({BuiltProgram("blackjack-seeded"), seed}, options);
}

TPtySession Probe(const char* mode, const TPtySession::TOptions& options) {
  return TPtySession({BuiltProgram("terminal_probe"), mode}, options);
}

// ASSERT_TRUE leaves this function alone: the calling test goes on, with the failure recorded.
void TypeKeys(TPtySession& terminal, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    terminal.Send(key);
    ASSERT_TRUE(terminal.WaitIdle()) << "after " << key;
  }
}

void TypeBytes(TPtySession& terminal, std::string_view keys) {
  for (char key : keys) {
    terminal.Send(std::string(1, key));
    ASSERT_TRUE(terminal.WaitIdle()) << "after " << key;
  }
}

std::vector<std::string> Rows(const TPtySession& terminal, int rows) {
  std::vector<std::string> text;
  for (int row = 1; row <= rows; ++row) text.push_back(terminal.Row(row));
  return text;
}

bool WaitForStop(TPtySession& terminal) {
  for (int i = 0; i < 400 && !terminal.JobStopped(); ++i) terminal.Pump(25);
  return terminal.JobStopped();
}

std::size_t Count(const std::string& text, const std::string& what, std::size_t from) {
  std::size_t count = 0;
  // Resuming one character after a match counts overlapping ones too.
  for (auto at = text.find(what, from); at != std::string::npos; at = text.find(what, at + 1)) {
    ++count;
  }
  return count;
}

bool Cooked(const termios& modes) {
  return (modes.c_lflag & ICANON) != 0 && (modes.c_lflag & ECHO) != 0;
}
