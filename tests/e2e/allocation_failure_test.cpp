// The seeded game with one allocation failing, or every one from it on (the preloaded
// failing_allocator): either it plays as ever, or it gives the terminal back and ends with the
// memory message and status 1. Never a signal, a heap abort, a hang, another message, or status 0
// on a screen that did not show the game.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "e2e/helpers.h"
#include "e2e/pty_session.h"
#include "support/game_model.h"
#include "support/sanitizers.h"
#include "support/screen_text.h"

namespace {

constexpr const char* MemoryMessage =
    "blackjack: not enough memory; close other programs, or make the window smaller, and try "
    "again\r\n";

constexpr std::uint32_t Seed = 3;

// The rows of text of the table that the model holds after Enter and D, played once.
const std::vector<std::string>& DealRows() {
  static const std::vector<std::string> Rows = [] {
    TGameModel model(TScriptedKeys("\rd"), 80, 28);
    model.Play(Seed);
    std::vector<std::string> text;
    for (int row = 1; row <= model.Window.Rows(); ++row) text.push_back(RowText(model.Window, row));
    return text;
  }();
  return Rows;
}

// Whether the terminal shows the text of the table that the model holds after Enter and D.
bool ShowsTheDeal(const TPtySession& game) {
  const std::vector<std::string>& rows = DealRows();
  for (int row = 1; row <= static_cast<int>(rows.size()); ++row) {
    if (game.Row(row) != rows[static_cast<std::size_t>(row - 1)]) return false;
  }
  return true;
}

// How a run ended, as a few words: "played" and "out of memory" are the good ends.
std::string Outcome(TPtySession& game, int status, bool dealt) {
  if (status == -1) return "no end";
  if (game.AltScreen() || !Cooked(game.OutputModes())) return "the terminal not given back";
  const std::string& output = game.Output();
  if (status == 0) return dealt ? "played" : "status 0, no deal shown";
  if (status > 128) {
    const bool heap = status == 128 + SIGABRT && (output.find("free(") != std::string::npos ||
                                                  output.find("malloc") != std::string::npos ||
                                                  output.find("corrupted") != std::string::npos);
    return heap ? "heap abort" : std::string("killed by ") + sigabbrev_np(status - 128);
  }
  // The message is the last thing written, after the terminal was given back.
  const std::size_t line = output.rfind("blackjack: ");
  const std::string message = line != std::string::npos ? output.substr(line) : "no message";
  if (status == 1 && message == MemoryMessage) return "out of memory";
  if (output.find("Out of memory") != std::string::npos) return "curses' own message";
  return "status " + std::to_string(status) + ": " + message;
}

struct TRun {
  std::string Outcome;
  std::vector<std::string> Screen;  // before the last key
};

// The game with allocation number failing (and every later one): Enter, D and X, each once the
// one before has been taken.
TRun RunFailing(long number, bool later) {
  TPtySession game =
      Game({.Environment = {"LD_PRELOAD=" + BuiltProgram("libfailing_allocator.so"),
                            "BLACKJACK_FAIL_ALLOCATION=" + std::to_string(number),
                            later ? "BLACKJACK_FAIL_LATER=1" : "BLACKJACK_FAIL_LATER"}},
           std::to_string(Seed));
  bool dealt = false;
  std::vector<std::string> screen;
  for (const char* key : {"\r", "d", "x"}) {
    if (!game.WaitIdle()) break;
    dealt = ShowsTheDeal(game);
    screen = Rows(game);
    game.Send(key);
  }
  const int status = game.WaitExit();
  return {Outcome(game, status, dealt), screen};
}

// The allocations to fail: BLACKJACK_FAIL_ALLOCATIONS as FIRST-LAST (and a count of the outcomes
// printed), or else every one of a whole run (about 900, a few milliseconds each). A fault may
// sit at one allocation alone (one inside the first write of the screen did), which a sample of
// every few would pass over.
struct TNumbers {
  long First = 0;
  long Last = 1000;
  bool Counted = false;
};

TNumbers Numbers() {
  const char* range = std::getenv("BLACKJACK_FAIL_ALLOCATIONS");
  if (range == nullptr) return {};
  char* end = nullptr;
  const long first = std::strtol(range, &end, 10);
  return {first, *end == '-' ? std::strtol(end + 1, nullptr, 10) : first, true};
}

// NOLINTNEXTLINE(readability-identifier-naming): a test suite, named as its tests are
class AllocationFailure : public testing::TestWithParam<bool> {};

TEST_P(AllocationFailure, PlaysOrEndsWithTheMemoryMessage) {
#ifdef BLACKJACK_ASAN
  GTEST_SKIP() << "the sanitizers' allocator cannot be replaced";
#endif
  const bool later = GetParam();
  const TNumbers numbers = Numbers();
  std::map<std::string, int> counts;
  std::string last;
  for (long number = numbers.First; number <= numbers.Last; ++number) {
    const TRun run = RunFailing(number, later);
    ++counts[run.Outcome];
    last = run.Outcome;
    EXPECT_TRUE(run.Outcome == "played" || run.Outcome == "out of memory")
        << "allocation " << number << ": " << run.Outcome << "; the screen:\n"
        << testing::PrintToString(run.Screen);
  }
  if (!numbers.Counted) {
    // The last allocation is past the run's end: the run's every allocation has been failed.
    EXPECT_EQ(last, "played") << "a run makes more than " << numbers.Last << " allocations";
    return;
  }
  for (const auto& [outcome, count] : counts) std::cout << count << " " << outcome << "\n";
}

INSTANTIATE_TEST_SUITE_P(Alone, AllocationFailure, testing::Values(false));
INSTANTIATE_TEST_SUITE_P(AndEveryLaterOne, AllocationFailure, testing::Values(true));

}  // namespace
