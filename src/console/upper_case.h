#pragma once

#include <string>
#include <string_view>

// A copy with a..z made A..Z; every other byte is left as it is.
std::string UpperCaseAscii(std::string_view text);
