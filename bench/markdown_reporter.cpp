/*
 * Prints benchmark results to standard output as they come: ReportContext writes the heading and
 * the table's head, then ReportRuns adds rows below, so the head must come first.
 */
#include "markdown_reporter.h"

#include <cstdio>
#include <string>

bool TMarkdownReporter::ReportContext(const Context& context) {
  std::printf("## Model, rules and presenter (Google Benchmark, %d cpus at %.0f MHz)\n\n",
              context.cpu_info.num_cpus, context.cpu_info.cycles_per_second / 1e6);
  std::printf("| benchmark | time | CPU | iterations | counters |\n|---|---|---|---|---|\n");
  // True lets the benchmarks go on; false would stop the run.
  return true;
}

void TMarkdownReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    if (run.error_occurred) {
      // A failed run still fills five columns, so the table keeps its shape.
      std::printf("| %s | failed: %s | | | |\n", run.benchmark_name().c_str(),
                  run.error_message.c_str());
      continue;
    }
    std::string counters;
    for (const auto& [name, counter] : run.counters) {
      char value[64];
      std::snprintf(value, sizeof value, "%.1f", counter.value);
      // Counters share one column: a = 1 and b = 2.5 give "a 1.0; b 2.5".
      counters += (counters.empty() ? "" : "; ") + name + " " + value;
    }
    const char* unit = benchmark::GetTimeUnitString(run.time_unit);
    char cpu[64] = "-";  // a timed part of the iteration has no CPU time of its own
    if (run.run_name.time_type.empty()) {
      std::snprintf(cpu, sizeof cpu, "%.1f %s", run.GetAdjustedCPUTime(), unit);
    }
    std::printf("| %s | %.1f %s | %s | %lld | %s |\n", run.benchmark_name().c_str(),
                run.GetAdjustedRealTime(), unit, cpu, static_cast<long long>(run.iterations),
                counters.c_str());
  }
  // Flushing shows finished rows while later benchmarks still run.
  std::fflush(stdout);
}
