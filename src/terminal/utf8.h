#pragma once

#include <string>

// Adds the UTF-8 bytes of the code point c to out (c at most U+10FFFF).
void AppendUtf8(std::string& out, char32_t c);
