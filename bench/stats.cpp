/*
 * Reduces measurements to one figure; the median and percentile sort their own copies, so the
 * caller's order is kept.
 */
#include "stats.h"

#include <algorithm>
#include <cmath>
#include <numeric>

double Mean(const std::vector<double>& values) {
  if (values.empty()) return 0;
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  // With four values this averages those at indexes 1 and 2.
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
  // Ranks count from 1: 15 values at share 0.95 give 15, index 14; share 0 is raised to rank 1.
  return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}
