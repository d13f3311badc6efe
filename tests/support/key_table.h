#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// One key as a terminal sends it, and the PC key codes that it gives (none for a sequence that is
// swallowed).
struct TKeyCase {
  const char* key;
  std::string bytes;
  std::vector<int> codes;
};

void PrintTo(const TKeyCase& c, std::ostream* os);

struct TKeyGroup {
  const char* name;
  std::vector<TKeyCase> keys;
};

// The whole table of terminal keys, used by the decoder's tests and by the end-to-end tests.
const std::vector<TKeyGroup>& KeyTable();
