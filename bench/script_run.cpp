/*
 * Drives a program through a pseudo-terminal and measures it from outside, taking the idle marker
 * as the sign that it waits for a key. RunScript sends a key only after that sign and collects
 * samples, which the last functions turn into numbers.
 */
#include "script_run.h"

#include <chrono>

#include "e2e/pty_session.h"
#include "terminal/idle_marker.h"

namespace {

using TClock = std::chrono::steady_clock;

double MillisSince(TClock::time_point start) {
  return std::chrono::duration<double, std::milli>(TClock::now() - start).count();
}

}  // namespace

std::string ScriptKeys(int rounds) {
  // Two rounds give Enter, dhsdhs and x: 8 keys, of which RunScript samples 7.
  std::string keys = "\r";
  for (int round = 0; round < rounds; ++round) keys += "dhs";
  return keys + "x";
}

// Keys must not be empty, as the last one is sent on its own. A timeout returns early with Ok
// false and the samples so far.
TScriptRun RunScript(const std::vector<std::string>& argv, const std::string& keys, int waitMillis,
                     const TPtySession::TOptions& options) {
  TScriptRun run;
  TPtySession program(argv, options);
  if (!program.WaitIdle(waitMillis)) return run;
  run.StartBytes = program.Output().size() - IdleMarker.size();
  run.StartOutput = program.Output().substr(0, run.StartBytes);
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    const std::size_t before = program.Output().size();
    // The clock starts before the key is sent, so the sending counts too.
    const auto start = TClock::now();
    program.Send(std::string(1, keys[i]));
    if (!program.WaitIdle(waitMillis)) return run;
    const double millis = MillisSince(start);
    const std::size_t bytes = program.Output().size() - before - IdleMarker.size();
    run.Keys.push_back({keys[i], millis, bytes, program.Output().substr(before, bytes)});
  }
  program.Send(std::string(1, keys.back()));
  run.Ok = program.WaitExit(waitMillis) == 0;
  run.PeakKilobytes = program.PeakResidentKilobytes();
  return run;
}

double MillisToFirstIdle(const std::vector<std::string>& argv,
                         const TPtySession::TOptions& options) {
  // Taken before the session is made, so that starting the process is part of the time.
  const auto start = TClock::now();
  TPtySession program(argv, options);
  if (!program.WaitIdle()) return -1;
  return MillisSince(start);
}

std::vector<std::string> FirstScreenRows(const std::vector<std::string>& argv) {
  TPtySession program(argv, {});
  std::vector<std::string> rows;
  if (!program.WaitIdle()) return rows;
  for (int row = 1; row <= 28; ++row) rows.push_back(program.Row(row));
  return rows;
}

std::vector<double> BytesPerKey(const std::vector<TKeySample>& keys) {
  std::vector<double> bytes;
  bytes.reserve(keys.size());
  for (const TKeySample& key : keys) bytes.push_back(static_cast<double>(key.Bytes));
  return bytes;
}

double PerRound(const std::vector<double>& perKey, int rounds) {
  double sum = 0;
  // Index 0 is Enter, which belongs to no round.
  for (std::size_t i = 1; i < perKey.size(); ++i) sum += perKey[i];
  return sum / rounds;
}
