#include "e2e/helpers.h"

#include <gtest/gtest.h>

#include <utility>

PtySession Game(PtySession::Options options, const std::string& seed) {
  return PtySession({BuiltProgram("blackjack-seeded"), seed}, std::move(options));
}

PtySession Probe(const char* mode, PtySession::Options options) {
  return PtySession({BuiltProgram("terminal_probe"), mode}, std::move(options));
}

void TypeKeys(PtySession& terminal, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    terminal.Send(key);
    ASSERT_TRUE(terminal.WaitIdle()) << "after " << key;
  }
}

void TypeBytes(PtySession& terminal, std::string_view keys) {
  for (char key : keys) {
    terminal.Send(std::string(1, key));
    ASSERT_TRUE(terminal.WaitIdle()) << "after " << key;
  }
}

std::vector<std::string> Rows(const PtySession& terminal, int rows) {
  std::vector<std::string> text;
  for (int row = 1; row <= rows; ++row) text.push_back(terminal.Row(row));
  return text;
}

bool WaitForStop(PtySession& terminal) {
  for (int i = 0; i < 400 && !terminal.JobStopped(); ++i) terminal.Pump(25);
  return terminal.JobStopped();
}

std::size_t Count(const std::string& text, const std::string& what, std::size_t from) {
  std::size_t count = 0;
  for (auto at = text.find(what, from); at != std::string::npos; at = text.find(what, at + 1)) {
    ++count;
  }
  return count;
}

bool Cooked(const termios& modes) {
  return (modes.c_lflag & ICANON) != 0 && (modes.c_lflag & ECHO) != 0;
}
