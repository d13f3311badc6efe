/*
 * Measures what start-up and the deal, hit and stay keys cost in windows of several sizes, and
 * prints one table row per window and program. For each size, Time collects samples over repeated
 * plain runs, then Count adds instruction counts from a single callgrind run. Both sort their
 * samples by the index ActionOf gives, and the row is printed from the resulting TSizeFigures.
 */
#include "window_sizes.h"

#include <cstdio>

#include "callgrind_counts.h"
#include "number_text.h"
#include "script_run.h"
#include "stats.h"

namespace {

struct TWindowSize {
  int Columns;
  int Rows;
};
constexpr TWindowSize Sizes[] = {{80, 28}, {200, 60}, {1000, 500}};
// The order here fixes the index into Millis and Instructions, and must match the table's D, H and
// S columns.
constexpr char Actions[] = {'d', 'h', 's'};
constexpr int Rounds = 10;
constexpr int Runs = 5;
// Programs run far slower under callgrind, so traced waits get much longer than the 10000 of the
// timed runs.
constexpr int TracedWaitMillis = 120000;

struct TSizeFigures {
  std::vector<double> StartMillis;
  std::vector<double> Millis[3];        // per action, over the runs
  std::vector<double> Instructions[3];  // per action, from one run
  double StartInstructions = 0;
  bool Ok = true;
};

std::string Script() {
  std::string keys = "\r";
  for (int round = 0; round < Rounds; ++round) keys += "dhs";
  return keys + "x";
}

// Gives -1 for the script's other keys, Enter and x, which the callers skip.
int ActionOf(char key) {
  for (int i = 0; i < 3; ++i) {
    if (Actions[i] == key) return i;
  }
  return -1;
}

void Time(const std::vector<std::string>& argv, const TPtySession::TOptions& options,
          TSizeFigures& figures) {
  // The start is timed in a session of its own, apart from the script run below.
  figures.StartMillis.push_back(MillisToFirstIdle(argv, options));
  const TScriptRun run = RunScript(argv, Script(), 10000, options);
  figures.Ok = figures.Ok && run.Ok;
  for (const TKeySample& key : run.Keys) {
    const int action = ActionOf(key.Key);
    // A key that sent no bytes drew nothing, and its time would pull the action's median away from
    // the cost of drawing.
    if (action >= 0 && key.Bytes > 0) figures.Millis[action].push_back(key.Millis);
  }
}

void Count(const std::vector<std::string>& argv, const TPtySession::TOptions& options,
           const std::string& prefix, TSizeFigures& figures) {
  if (!OnPath("valgrind")) return;
  const TScriptRun run =
      RunScript(UnderCallgrind(prefix, "*ppoll*", argv), Script(), TracedWaitMillis, options);
  const std::vector<double> parts = InstructionsBetweenWaits(prefix);
  // The start takes one part and each key another, so 31 keys need at least 32 parts. With fewer,
  // the figures stay empty and print as dashes.
  if (parts.size() < run.Keys.size() + 1) return;
  figures.StartInstructions = parts.front();
  for (std::size_t i = 0; i < run.Keys.size(); ++i) {
    const int action = ActionOf(run.Keys[i].Key);
    // Part 0 is the start, which shifts key i to part i + 1.
    if (action >= 0 && run.Keys[i].Bytes > 0) figures.Instructions[action].push_back(parts[i + 1]);
  }
}

std::string Instructions(const std::vector<double>& counts) {
  return counts.empty() ? "-" : Thousands(Mean(counts));
}

}  // namespace

bool PrintWindowSizes(const std::vector<TSizedProgram>& programs, const std::string& folder) {
  std::printf(
      "\n### Window sizes\n\nThe same script (Enter, %d rounds of D, H, S) in windows of three "
      "sizes; times are medians over %d runs, instructions means per key from one run under "
      "callgrind.\n\n| window | program | start ms | D ms | H ms | S ms | start instructions | "
      "D instructions | H instructions | S instructions |\n|---|---|---|---|---|---|---|---|---|"
      "---|\n",
      Rounds, Runs);
  bool ok = true;
  for (const TWindowSize& size : Sizes) {
    TPtySession::TOptions options;
    options.Columns = size.Columns;
    options.Rows = size.Rows;
    std::vector<TSizeFigures> figures(programs.size());
    // The programs take turns within a run, so a slow spell of the machine does not fall on one of
    // them alone.
    for (int run = 0; run < Runs; ++run) {
      for (std::size_t p = 0; p < programs.size(); ++p) Time(programs[p].Argv, options, figures[p]);
    }
    for (std::size_t p = 0; p < programs.size(); ++p) {
      // The width and the program's index keep the output files apart, as in sizes-200-1.out; two
      // sizes of equal width would share a prefix.
      const std::string prefix =
          folder + "/sizes-" + std::to_string(size.Columns) + "-" + std::to_string(p) + ".out";
      Count(programs[p].Argv, options, prefix, figures[p]);
      const TSizeFigures& f = figures[p];
      ok = ok && f.Ok;
      std::printf("| %dx%d | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", size.Columns,
                  size.Rows, programs[p].Name, Fixed(Median(f.StartMillis), 2).c_str(),
                  Fixed(Median(f.Millis[0]), 3).c_str(), Fixed(Median(f.Millis[1]), 3).c_str(),
                  Fixed(Median(f.Millis[2]), 3).c_str(),
                  f.StartInstructions > 0 ? Thousands(f.StartInstructions).c_str() : "-",
                  Instructions(f.Instructions[0]).c_str(), Instructions(f.Instructions[1]).c_str(),
                  Instructions(f.Instructions[2]).c_str());
    }
  }
  return ok;
}
