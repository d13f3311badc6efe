#pragma once

#include <string>
#include <string_view>

// Adds the UTF-8 bytes of the code point c to out (c at most U+10FFFF).
void AppendUtf8(std::string& out, char32_t c);

// The code point of one well-formed UTF-8 character, its bytes checked already.
char32_t CodePoint(std::string_view character);
