#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// One key as a terminal sends it, and the PC key codes that it gives (none for a sequence that is
// swallowed).
struct TKeyCase {
  const char* Key;
  std::string Bytes;
  std::vector<int> Codes;
};

void PrintTo(const TKeyCase& c, std::ostream* os);

struct TKeyGroup {
  const char* Name;
  std::vector<TKeyCase> Keys;
};

// The whole table of terminal keys, used by the decoder's tests and by the end-to-end tests.
const std::vector<TKeyGroup>& KeyTable();
