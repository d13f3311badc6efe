#pragma once

#include <vector>

// Summaries of a set of measurements; each is 0 for an empty set.
double Mean(const std::vector<double>& values);
double Median(std::vector<double> values);
// The nearest-rank percentile: the smallest value that at least `share` of the values do not
// exceed.
double Percentile(std::vector<double> values, double share);
