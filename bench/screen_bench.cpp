// How long the work of one key takes: the rules, shuffling, a round drawn into the window model,
// presenting what changed after a deal, a hit and a stay, decoding terminal bytes. Measurements
// only; the results print as a Markdown table.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "cards/dealer_rule.h"
#include "cards/deck.h"
#include "cards/hand_value.h"
#include "cards/round_winner.h"
#include "game/actions.h"
#include "game/commands.h"
#include "markdown_reporter.h"
#include "support/card_names.h"
#include "support/fake_terminal.h"
#include "support/game_model.h"
#include "terminal/key_decoder.h"
#include "terminal/presenter.h"

namespace {

// A match ready to deal on a window model as large as the terminal the game is measured on.
struct TTable : TGameModel {
  TTable() : TGameModel({}, 80, 28) { StartMatch(1); }
};

void BM_EvaluateHand(benchmark::State& state) {
  TCards hand;
  hand[1] = {CardOf("AS"), true};
  hand[2] = {CardOf("7H"), true};
  hand[3] = {CardOf("KD"), true};
  std::int32_t hard = 0;
  std::int32_t soft = 0;
  for (auto _ : state) {
    EvaluateHand(hand, 3, hard, soft);
    benchmark::DoNotOptimize(hard);
    benchmark::DoNotOptimize(soft);
  }
}
BENCHMARK(BM_EvaluateHand);

void BM_DecideARound(benchmark::State& state) {
  TCards dealer;
  dealer[1] = {CardOf("AC"), true};
  dealer[2] = {CardOf("6D"), true};
  std::int32_t hard = 0;
  std::int32_t soft = 0;
  for (auto _ : state) {
    const std::int32_t dealerFinal = DealerDecision(dealer, 2, hard, soft);
    benchmark::DoNotOptimize(DecideWinner(dealerFinal, PlayerStandingValue(12, 22)));
  }
}
BENCHMARK(BM_DecideARound);

void BM_ShuffleDeck(benchmark::State& state) {
  TRandom random;
  random.Seed(1);
  TCardDeck deck;
  BuildDeck(deck);
  const TRandomBelow below = [&random](std::uint32_t n) { return random.RandomBelow(n); };
  for (auto _ : state) {
    ShuffleDeck(deck, below);
    benchmark::DoNotOptimize(deck);
  }
}
BENCHMARK(BM_ShuffleDeck);

// A step of a round as the key loop plays it: the letter's command, where its flag allows it.
void PlayStep(TTable& table, char step) {
  if (const TCommand* command = CommandFor(step, table.Game)) {
    command->Action(table.Game, table.Console);
  }
}

void BM_RoundOnTheModel(benchmark::State& state) {
  TTable table;
  for (auto _ : state) {
    for (const char step : {'D', 'H', 'S'}) PlayStep(table, step);
  }
}
BENCHMARK(BM_RoundOnTheModel);

// Plays rounds of the given steps on the model and times only the presenter's work after the
// step `timed`, with the cells it hands the terminal.
void BM_Present(benchmark::State& state, const std::string& steps, char timed) {
  using TClock = std::chrono::steady_clock;
  TTable table;
  TFakeTerminal terminal({80, 28});
  TPresenter presenter(terminal, true);
  presenter.Present(table.Window);
  std::int64_t cells = 0;
  for (auto _ : state) {
    TClock::duration spent{};
    for (const char step : steps) {
      PlayStep(table, step);
      const int before = terminal.Cells;
      const auto start = TClock::now();
      presenter.Present(table.Window);
      if (step != timed) continue;
      spent = TClock::now() - start;
      cells += terminal.Cells - before;
    }
    state.SetIterationTime(std::chrono::duration<double>(spent).count());
  }
  state.counters["cells sent"] =
      benchmark::Counter(static_cast<double>(cells), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_Present, a_deal, std::string("DS"), 'D')->UseManualTime();
BENCHMARK_CAPTURE(BM_Present, a_hit, std::string("DHS"), 'H')->UseManualTime();
BENCHMARK_CAPTURE(BM_Present, a_stay, std::string("DS"), 'S')->UseManualTime();

void BM_PresentNothingChanged(benchmark::State& state) {
  TTable table;
  TFakeTerminal terminal({80, 28});
  TPresenter presenter(terminal, true);
  presenter.Present(table.Window);
  for (auto _ : state) presenter.Present(table.Window);
}
BENCHMARK(BM_PresentNothingChanged);

void BM_DecodeKeys(benchmark::State& state) {
  TKeyDecoder decoder;
  const std::string bytes = "dhs\x1b[A\x1b[3~\x1b[21~\x1b[1;5D\x1bOP";
  for (auto _ : state) {
    decoder.Feed(bytes, 0);
    while (decoder.Next()) {
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_DecodeKeys);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TMarkdownReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
