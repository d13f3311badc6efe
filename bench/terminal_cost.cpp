// What the real game costs on a terminal: start-up, time, bytes, write calls, instructions and
// memory for a fixed script in a pseudo-terminal, beside a minimal curses program, beside the
// game with a presenter that repaints the whole window for every change, and beside the fewest
// bytes found for the same screens; by terminal type and by window size. Prints Markdown.
// Measurements only.
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "callgrind_counts.h"
#include "e2e/pty_session.h"
#include "number_text.h"
#include "script_run.h"
#include "stats.h"
#include "strace_writes.h"
#include "terminal_types.h"
#include "window_sizes.h"

namespace {

const std::string Seed = "20220901";
constexpr int Rounds = 20;
constexpr int StartRuns = 15;
constexpr int ScriptRepeats = 5;
constexpr int TracedWaitMillis = 120000;

// What one program did for each key of the script.
struct TFigures {
  std::vector<TKeySample> Keys;      // the first run's keys
  std::vector<double> Millis;        // every run's times, run after run
  std::vector<double> Writes;        // per key, from strace; empty without it
  std::vector<double> Instructions;  // per key, from callgrind; empty without it
  double StartInstructions = 0;
  TScriptRun First;                   // the first run, with its bytes
  std::vector<double> Fewest;         // per key, the fewest bytes found for the first run's screens
  std::vector<double> PeakKilobytes;  // every run's peak
  bool Ok = true;
};

// A row of the per-action table: the keys of one kind that drew something, or every key that
// drew nothing.
struct TActionRow {
  const char* Name;
  char Key;  // 0: any key that sent no bytes
};
constexpr TActionRow ActionRows[] = {{"Enter: the first table", '\r'},
                                     {"D: a deal", 'd'},
                                     {"H: a hit", 'h'},
                                     {"S: a stay, the dealer's play", 's'},
                                     {"a key that changes nothing", 0}};

bool InRow(const TActionRow& row, const TKeySample& key) {
  return row.Key == 0 ? key.Bytes == 0 : key.Key == row.Key && key.Bytes > 0;
}

std::string Machine() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::string model = "unknown processor";
  for (std::string line; std::getline(cpuinfo, line);) {
    if (line.rfind("model name", 0) == 0) {
      model = line.substr(line.find(':') + 2);
      break;
    }
  }
  return model + ", " + std::to_string(std::thread::hardware_concurrency()) + " cores";
}

// Element i + 1 of the per-wait counts belongs to key i; element 0 is the start-up.
std::vector<double> PerKey(const std::vector<double>& perWait, std::size_t keys) {
  if (perWait.size() < keys + 1) return {};
  return {perWait.begin() + 1, perWait.begin() + 1 + static_cast<std::ptrdiff_t>(keys)};
}

void Measure(const std::vector<std::string>& argv, TFigures& figures) {
  const std::string keys = ScriptKeys(Rounds);
  const TScriptRun run = RunScript(argv, keys);
  figures.Ok = figures.Ok && run.Ok;
  if (figures.Keys.empty()) {
    figures.Keys = run.Keys;
    figures.First = run;
  }
  for (const TKeySample& key : run.Keys) figures.Millis.push_back(key.Millis);
  figures.PeakKilobytes.push_back(static_cast<double>(run.PeakKilobytes));
}

void Trace(const std::vector<std::string>& argv, const std::string& folder, TFigures& figures) {
  const std::string keys = ScriptKeys(Rounds);
  if (OnPath("strace")) {
    const std::string log = folder + "/strace.log";
    RunScript(UnderStrace(log, argv), keys, TracedWaitMillis);
    figures.Writes = PerKey(WritesBetweenMarkers(log), figures.Keys.size());
  }
  if (OnPath("valgrind")) {
    const std::string prefix = folder + "/callgrind.out";
    RunScript(UnderCallgrind(prefix, "*ppoll*", argv), keys, TracedWaitMillis);
    const std::vector<double> parts = InstructionsBetweenWaits(prefix);
    figures.Instructions = PerKey(parts, figures.Keys.size());
    if (!parts.empty()) figures.StartInstructions = parts.front();
  }
}

// The mean over the keys of the row, of values that stand beside figures.Keys.
std::string MeanInRow(const TActionRow& row, const TFigures& figures,
                      const std::vector<double>& values, bool thousands) {
  if (values.size() != figures.Keys.size()) return "-";
  std::vector<double> selected;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (InRow(row, figures.Keys[i])) selected.push_back(values[i]);
  }
  return thousands ? Thousands(Mean(selected)) : Fixed(Mean(selected), 1);
}

void PrintActions(const std::string& title, const TFigures& figures) {
  std::printf("\n### Per action: %s\n\n", title.c_str());
  std::printf(
      "| action | keys | key to last byte, median ms | 95th percentile ms | bytes | fewest bytes "
      "found | write calls | instructions |\n|---|---|---|---|---|---|---|---|\n");
  const std::vector<double> bytes = BytesPerKey(figures.Keys);
  for (const TActionRow& row : ActionRows) {
    std::vector<double> millis;
    for (std::size_t i = 0; i < figures.Millis.size(); ++i) {
      if (InRow(row, figures.Keys[i % figures.Keys.size()])) millis.push_back(figures.Millis[i]);
    }
    if (millis.empty()) continue;
    std::printf("| %s | %zu | %s | %s | %s | %s | %s | %s |\n", row.Name, millis.size(),
                Fixed(Median(millis), 3).c_str(), Fixed(Percentile(millis, 0.95), 3).c_str(),
                MeanInRow(row, figures, bytes, true).c_str(),
                MeanInRow(row, figures, figures.Fewest, true).c_str(),
                MeanInRow(row, figures, figures.Writes, false).c_str(),
                MeanInRow(row, figures, figures.Instructions, true).c_str());
  }
}

std::vector<double> RoundMillis(const TFigures& figures) {
  std::vector<double> millis;
  for (std::size_t i = 0; i < figures.Millis.size(); ++i) {
    const TKeySample& key = figures.Keys[i % figures.Keys.size()];
    if (key.Key != '\r' && key.Bytes > 0) millis.push_back(figures.Millis[i]);
  }
  return millis;
}

void PrintComparisonRow(const char* name, double game, double repaint, bool known,
                        const std::string& minimal = "") {
  if (!known) {
    std::printf("| %s | - | - | - | %s |\n", name, minimal.c_str());
    return;
  }
  std::printf("| %s | %s | %s | %s | %s |\n", name, Thousands(game).c_str(),
              Thousands(repaint).c_str(), game > 0 ? Fixed(repaint / game, 2).c_str() : "-",
              minimal.c_str());
}

// The game beside another program: the full-repaint baseline, or an earlier build of the game.
void PrintRounds(const TFigures& game, const TFigures& repaint, double minimalKilobytes,
                 const char* other = "full repaint") {
  std::printf(
      "\n### Per round and memory%s\n\n| figure | blackjack | %s | %s / "
      "blackjack | minimal ncursesw program |\n|---|---|---|---|---|\n",
      std::strcmp(other, "full repaint") == 0 ? "" : ": the game before", other, other);
  PrintComparisonRow("bytes per round (D, H, S)", PerRound(BytesPerKey(game.Keys), Rounds),
                     PerRound(BytesPerKey(repaint.Keys), Rounds), true);
  PrintComparisonRow("fewest bytes found for the same screens", PerRound(game.Fewest, Rounds),
                     PerRound(repaint.Fewest, Rounds),
                     !game.Fewest.empty() && !repaint.Fewest.empty());
  PrintComparisonRow("write calls per round", PerRound(game.Writes, Rounds),
                     PerRound(repaint.Writes, Rounds),
                     !game.Writes.empty() && !repaint.Writes.empty());
  PrintComparisonRow("instructions per round", PerRound(game.Instructions, Rounds),
                     PerRound(repaint.Instructions, Rounds),
                     !game.Instructions.empty() && !repaint.Instructions.empty());
  const double gameMillis = Median(RoundMillis(game));
  const double repaintMillis = Median(RoundMillis(repaint));
  std::printf("| key to last byte, median of D, H and S, ms | %s | %s | %s | |\n",
              Fixed(gameMillis, 3).c_str(), Fixed(repaintMillis, 3).c_str(),
              Fixed(repaintMillis / gameMillis, 2).c_str());
  const double gamePeak = Median(game.PeakKilobytes);
  PrintComparisonRow("peak resident memory, median KiB", gamePeak, Median(repaint.PeakKilobytes),
                     true,
                     Thousands(minimalKilobytes) + " (blackjack / minimal " +
                         Fixed(gamePeak / minimalKilobytes, 2) + ")");
}

void PrintStart(const std::vector<double>& game, const std::vector<double>& minimal,
                double gameInstructions, double minimalInstructions,
                const std::vector<double>& before, double beforeInstructions) {
  std::printf(
      "\n### Start to the finished help screen (%d runs of each, interleaved)\n\n| program | "
      "median ms | ratio | instructions |\n|---|---|---|---|\n",
      StartRuns);
  const double minimalMedian = Median(minimal);
  const auto instructions = [](double count) { return count > 0 ? Thousands(count) : "-"; };
  std::printf("| blackjack | %s | %s | %s |\n", Fixed(Median(game), 2).c_str(),
              Fixed(Median(game) / minimalMedian, 2).c_str(),
              instructions(gameInstructions).c_str());
  if (!before.empty()) {
    std::printf("| blackjack before | %s | %s | %s |\n", Fixed(Median(before), 2).c_str(),
                Fixed(Median(before) / minimalMedian, 2).c_str(),
                instructions(beforeInstructions).c_str());
  }
  std::printf("| minimal ncursesw program | %s | 1.00 | %s |\n", Fixed(minimalMedian, 2).c_str(),
              instructions(minimalInstructions).c_str());
}

// The programs measured: the game, the full-repaint baseline, the minimal program showing the
// game's help screen, and an earlier build of the game when one is named.
struct TPrograms {
  std::vector<std::string> Game;
  std::vector<std::string> Repaint;
  std::vector<std::string> Minimal;
  std::vector<std::string> Before;
  bool WithBefore = false;
};

TPrograms ProgramsToMeasure() {
  TPrograms programs;
  programs.Game = {BuiltProgram("blackjack-seeded"), Seed};
  programs.Repaint = {BuiltProgram("blackjack-repaint-every-change"), Seed};
  programs.Minimal = {BuiltProgram("minimal_help")};
  // BLACKJACK_BENCH_BEFORE names the build folder of an earlier version of the game, measured
  // side by side with this one (make bench BEFORE=folder).
  const char* beforeFolder = std::getenv("BLACKJACK_BENCH_BEFORE");
  programs.WithBefore = beforeFolder != nullptr && *beforeFolder != 0;
  programs.Before = {
      programs.WithBefore ? std::string(beforeFolder) + "/blackjack-seeded" : std::string(), Seed};
  // Not handed on: the programs' instructions move with the size of their environment (some
  // 5,000 at the start), and must be the same with or without a build beside.
  unsetenv("BLACKJACK_BENCH_BEFORE");
  for (const std::string& row : FirstScreenRows(programs.Game)) programs.Minimal.push_back(row);
  return programs;
}

// Each program's starts, interleaved.
struct TStarts {
  std::vector<double> Game;
  std::vector<double> Before;
  std::vector<double> Minimal;
};

TStarts MeasureStarts(const TPrograms& programs) {
  TStarts starts;
  for (int run = 0; run < StartRuns; ++run) {
    starts.Game.push_back(MillisToFirstIdle(programs.Game));
    if (programs.WithBefore) starts.Before.push_back(MillisToFirstIdle(programs.Before));
    starts.Minimal.push_back(MillisToFirstIdle(programs.Minimal));
  }
  return starts;
}

// The script's figures of every program, and the minimal program's.
struct TScripted {
  TFigures Game;
  TFigures Before;
  TFigures Repaint;
  std::vector<double> MinimalPeaks;
  double MinimalInstructions = 0;
  bool MinimalOk = true;
};

void MeasureScripts(const TPrograms& programs, const std::string& folder, TScripted& scripted) {
  for (int run = 0; run < ScriptRepeats; ++run) {
    Measure(programs.Game, scripted.Game);
    if (programs.WithBefore) Measure(programs.Before, scripted.Before);
    Measure(programs.Repaint, scripted.Repaint);
    const TScriptRun minimalRun = RunScript(programs.Minimal, "x");
    scripted.MinimalOk = scripted.MinimalOk && minimalRun.Ok;
    scripted.MinimalPeaks.push_back(static_cast<double>(minimalRun.PeakKilobytes));
  }
  Trace(programs.Game, folder, scripted.Game);
  if (programs.WithBefore) Trace(programs.Before, folder, scripted.Before);
  Trace(programs.Repaint, folder, scripted.Repaint);
  if (OnPath("valgrind")) {
    RunScript(UnderCallgrind(folder + "/minimal.out", "*wgetch*", programs.Minimal), "x",
              TracedWaitMillis);
    const std::vector<double> parts = InstructionsBetweenWaits(folder + "/minimal.out");
    if (!parts.empty()) scripted.MinimalInstructions = parts.front();
  }
  // Only now: a forked program's peak memory counts ours at the fork, which the search would grow.
  for (TFigures* figures : {&scripted.Game, &scripted.Before, &scripted.Repaint}) {
    if (!figures->First.Keys.empty()) figures->Fewest = FewestBytesPerKey(figures->First, {});
  }
}

void PrintScriptNotes() {
  std::printf(
      "\nTimes and peak memory are over %d runs of each script, interleaved (memory: the median "
      "of the runs' peaks); bytes, write calls (strace) and instructions (callgrind) are means "
      "per key from one run each.\n",
      ScriptRepeats);
  std::printf(
      "\nThe fewest bytes found come from a search of its own over the screens that the game's "
      "bytes draw (libvterm reads them): cursor moves, SGR changes, erasing and repeating, row "
      "after row; its bytes are replayed into a second libvterm, which must show every screen "
      "the same.\n");
}

// The 80x28 tables: the start, each program's actions, and the rounds beside the baseline and
// the earlier build.
void PrintScriptTables(bool withBefore, const TStarts& starts, const TScripted& scripted) {
  std::printf(
      "## Terminal cost\n\n80x28 pseudo-terminal, TERM=xterm-256color, seed %s: the help screen, "
      "Enter, %d rounds of D, H, S, then X. Machine: %s.\n",
      Seed.c_str(), Rounds, Machine().c_str());
  PrintStart(starts.Game, starts.Minimal, scripted.Game.StartInstructions,
             scripted.MinimalInstructions, starts.Before, scripted.Before.StartInstructions);
  PrintActions("blackjack", scripted.Game);
  if (withBefore) PrintActions("blackjack before", scripted.Before);
  PrintActions("full repaint for every change", scripted.Repaint);
  const double minimalPeak = Median(scripted.MinimalPeaks);
  PrintRounds(scripted.Game, scripted.Repaint, minimalPeak);
  if (withBefore) PrintRounds(scripted.Game, scripted.Before, minimalPeak, "before");
  PrintScriptNotes();
}

}  // namespace

int main() {
  char folderTemplate[] = "/tmp/blackjack-bench-XXXXXX";
  if (mkdtemp(folderTemplate) == nullptr) return 1;
  const std::string folder = folderTemplate;
  const TPrograms programs = ProgramsToMeasure();
  const TStarts starts = MeasureStarts(programs);
  TScripted scripted;
  MeasureScripts(programs, folder, scripted);
  PrintScriptTables(programs.WithBefore, starts, scripted);
  const bool fewestOk = !scripted.Game.Fewest.empty() && !scripted.Repaint.Fewest.empty();
  if (!fewestOk) std::fputs("terminal_cost: the search's bytes did not redraw a screen\n", stderr);
  const bool typesOk = PrintTerminalTypes(
      programs.Game, programs.WithBefore ? programs.Before : std::vector<std::string>{},
      ScriptKeys(Rounds), Rounds);
  std::vector<TSizedProgram> sized = {{"blackjack", programs.Game}};
  if (programs.WithBefore) sized.push_back({"blackjack before", programs.Before});
  const bool sizesOk = PrintWindowSizes(sized, folder);
  std::filesystem::remove_all(folder);
  const bool ok = scripted.Game.Ok && scripted.Repaint.Ok && scripted.MinimalOk &&
                  scripted.Before.Ok && fewestOk && typesOk && sizesOk;
  if (!ok) std::fputs("terminal_cost: a run did not finish as expected\n", stderr);
  return ok ? 0 : 1;
}
