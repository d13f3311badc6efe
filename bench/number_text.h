#pragma once

#include <string>

// Numbers as the tables print them.
std::string Fixed(double value, int decimals);
std::string Thousands(double value);  // rounded, with thousands separated by commas
