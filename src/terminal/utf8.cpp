/*
 * Converts a code point to UTF-8 and back, six bits to each continuation byte; neither way
 * validates, so the caller must pass a valid code point or exactly one well-formed character.
 */
#include "terminal/utf8.h"

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char32_t CodePoint(std::string_view character) {
  // The lead byte's bits of the code point, by the character's length.
  constexpr unsigned char leadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  // The size picks the mask, so it must be 1 to 4. For E2 80 99 the code grows from 0x2 to 0x80 to
  // 0x2019.
  char32_t code = static_cast<unsigned char>(character[0]) & leadBits[character.size()];
  for (std::size_t i = 1; i < character.size(); ++i) {
    code = (code << 6) | (static_cast<unsigned char>(character[i]) & 0x3F);
  }
  return code;
}
