#include "console/utf8.h"

#include <algorithm>
#include <array>

namespace {

// The well-formed sequences of more than one byte, by lead byte: their length and the range of
// their second byte, which rules out overlong forms, the surrogates and everything above U+10FFFF.
// Later bytes are any continuation byte.
struct TUtf8Lead {
  unsigned char First, Last;  // the lead bytes of this row
  std::size_t Length;
  unsigned char SecondLow, SecondHigh;
};
constexpr std::array<TUtf8Lead, 8> Utf8Leads = {{
    {0xC2, 0xDF, 2, 0x80, 0xBF},  // U+0080..U+07FF
    {0xE0, 0xE0, 3, 0xA0, 0xBF},  // U+0800..U+0FFF
    {0xE1, 0xEC, 3, 0x80, 0xBF},  // ..U+CFFF
    {0xED, 0xED, 3, 0x80, 0x9F},  // ..U+D7FF, short of the surrogates
    {0xEE, 0xEF, 3, 0x80, 0xBF},  // U+E000..U+FFFF
    {0xF0, 0xF0, 4, 0x90, 0xBF},  // U+10000..U+3FFFF
    {0xF1, 0xF3, 4, 0x80, 0xBF},  // ..U+FFFFF
    {0xF4, 0xF4, 4, 0x80, 0x8F},  // ..U+10FFFF
}};

bool InRange(unsigned char byte, unsigned char low, unsigned char high) {
  return byte >= low && byte <= high;
}

}  // namespace

TUtf8Character DecodeUtf8Sequence(std::string_view text) {
  const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const auto lead = std::find_if(Utf8Leads.begin(), Utf8Leads.end(), [&](const TUtf8Lead& row) {
    return InRange(byte(0), row.First, row.Last);
  });
  if (lead == Utf8Leads.end() || text.size() < lead->Length) return {};
  if (!InRange(byte(1), lead->SecondLow, lead->SecondHigh)) return {};
  // The lead byte keeps 5, 4 or 3 bits of the code point, each continuation byte 6.
  char32_t code = byte(0) & (0x7Fu >> lead->Length);
  for (std::size_t i = 1; i < lead->Length; ++i) {
    if (!InRange(byte(i), 0x80, 0xBF)) return {};
    code = (code << 6) | (byte(i) & 0x3Fu);
  }
  return {code, lead->Length};
}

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
