/*
 * Plays one script on several terminal types and sets the bytes sent per round beside the fewest
 * that LowerBound finds for the same screens. The search is fed with the output that RunScript
 * recorded, so a run comes first and its options go along to the search.
 */
#include "terminal_types.h"

#include <cstdio>

#include "lower_bound.h"
#include "number_text.h"

namespace {

constexpr const char* TerminalTypes[] = {"xterm-256color", "screen-256color", "xterm", "linux"};

}  // namespace

// The options must carry the window size the run had, as the recorded bytes are replayed at that
// size.
std::vector<double> FewestBytesPerKey(const TScriptRun& run, const TPtySession::TOptions& options) {
  std::vector<std::string> steps;
  for (const TKeySample& key : run.Keys) steps.push_back(key.Output);
  const TLowerBound bound = LowerBound(run.StartOutput, steps, options.Columns, options.Rows);
  if (!bound.Replayed) return {};
  return {bound.Bytes.begin(), bound.Bytes.end()};
}

bool PrintTerminalTypes(const std::vector<std::string>& game,
                        const std::vector<std::string>& before, const std::string& keys,
                        int rounds) {
  std::printf(
      "\n### Bytes per round by terminal type\n\n| TERM | blackjack |%s fewest bytes found | "
      "blackjack / fewest |\n|---|---|%s---|---|\n",
      before.empty() ? "" : " blackjack before |", before.empty() ? "" : "---|");
  bool ok = true;
  for (const char* type : TerminalTypes) {
    TPtySession::TOptions options;
    options.Term = type;
    const TScriptRun run = RunScript(game, keys, 10000, options);
    const std::vector<double> fewest = FewestBytesPerKey(run, options);
    // A failure is remembered, but the remaining types are still measured and printed.
    ok = ok && run.Ok && !fewest.empty();
    const double bytes = PerRound(BytesPerKey(run.Keys), rounds);
    const double bound = PerRound(fewest, rounds);
    std::string earlier;
    if (!before.empty()) {
      const TScriptRun beforeRun = RunScript(before, keys, 10000, options);
      ok = ok && beforeRun.Ok;
      // Brings its own space and closing bar, so the row gains a cell exactly when the heading
      // did.
      earlier = (std::string(" ") += Thousands(PerRound(BytesPerKey(beforeRun.Keys), rounds))) +=
          " |";
    }
    // Without a bound the ratio is not computed; 3000 bytes against 2000 would give 1.50.
    std::printf("| %s | %s |%s %s | %s |\n", type, Thousands(bytes).c_str(), earlier.c_str(),
                fewest.empty() ? "-" : Thousands(bound).c_str(),
                fewest.empty() ? "-" : Fixed(bytes / bound, 2).c_str());
  }
  return ok;
}
