#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

// One character at the start of UTF-8 text: its code point and the bytes it takes.
struct TUtf8Character {
  char32_t Code = 0;
  std::size_t Length = 0;  // 0: the text starts with no well-formed character
};

// DecodeUtf8 where the text starts with a byte above ASCII.
TUtf8Character DecodeUtf8Sequence(std::string_view text);

// The well-formed character that starts text: an ASCII byte (a control too), or a sequence whose
// code point needs all of its bytes and is neither a surrogate nor above U+10FFFF. Anything else
// (a lone continuation byte, an overlong form, a sequence cut short, empty text) has Length 0.
// ASCII, the common case, in line: the window model decodes every byte that the screens write, and
// a call for each cost a whole round a fifth more time.
inline TUtf8Character DecodeUtf8(std::string_view text) {
  if (text.empty()) return {};
  const auto first = static_cast<unsigned char>(text.front());
  return first < 0x80 ? TUtf8Character{first, 1} : DecodeUtf8Sequence(text);
}

// The bytes of the character that starts text (not empty): a well-formed character's, else one,
// the byte that stands for itself, as a terminal shows a byte outside UTF-8 in a cell of its own.
inline std::size_t CharacterBytes(std::string_view text) {
  return std::max<std::size_t>(DecodeUtf8(text).Length, 1);
}

// Adds the UTF-8 bytes of the code point c to out (c at most U+10FFFF).
void AppendUtf8(std::string& out, char32_t c);
