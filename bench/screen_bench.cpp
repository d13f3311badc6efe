// How long the work of one key takes: drawing into the window model, presenting what changed,
// decoding terminal bytes. Measurements only.
#include <benchmark/benchmark.h>

#include "cards/deck.h"
#include "console/key_decoder.h"
#include "console/presenter.h"
#include "game/actions.h"
#include "game/key_loop.h"
#include "support/fake_terminal.h"
#include "support/scripted_keys.h"

namespace {

struct Table {
  Table() {
    random.Seed(1);
    BuildDeck(game.Deck);
    NewGame(game, console);
  }
  TWindow window{80, 28};
  ScriptedKeys keys;
  TRandom random;
  TConsole console{window, keys, random};
  TGameState game;
};

void BM_DealAndStayOnTheModel(benchmark::State& state) {
  Table table;
  for (auto _ : state) {
    Deal(table.game, table.console);
    Stay(table.game, table.console);
  }
}
BENCHMARK(BM_DealAndStayOnTheModel);

void BM_PresentADeal(benchmark::State& state) {
  Table table;
  FakeTerminal terminal({80, 28});
  TPresenter presenter(terminal, true);
  presenter.Present(table.window);
  for (auto _ : state) {
    Deal(table.game, table.console);
    presenter.Present(table.window);
  }
  state.counters["cells sent per deal"] =
      benchmark::Counter(terminal.puts, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PresentADeal);

void BM_PresentNothingChanged(benchmark::State& state) {
  Table table;
  FakeTerminal terminal({80, 28});
  TPresenter presenter(terminal, true);
  presenter.Present(table.window);
  for (auto _ : state) presenter.Present(table.window);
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
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeKeys);

}  // namespace

BENCHMARK_MAIN();
