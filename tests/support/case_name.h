#pragma once

#include <string>
#include <string_view>

// A parameterised test's name from a case's own words: every run of characters that GoogleTest
// does not take in a name becomes one "_", and a symbol that stands alone is spelt out.
std::string CaseName(std::string_view words);
