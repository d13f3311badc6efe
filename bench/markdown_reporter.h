#pragma once

#include <benchmark/benchmark.h>

// Google Benchmark's results as one Markdown table: a row for each benchmark, its counters
// in the last column.
class TMarkdownReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;
};
