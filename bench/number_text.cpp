/*
 * Formats numbers as text, with fixed decimals or with grouped digits.
 */
#include "number_text.h"

#include <cmath>
#include <cstdio>

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string Thousands(double value) {
  const std::string digits = std::to_string(std::llround(value));
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // In 1234567 commas go before indexes 1 and 4: 1,234,567.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}
