/*
 * Upper-cases by byte range, whatever the locale, so UTF-8 sequences survive.
 */
#include "console/upper_case.h"

std::string UpperCaseAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    // 'c' is 2 past 'a', so it becomes 'A' + 2, 'C'.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}
