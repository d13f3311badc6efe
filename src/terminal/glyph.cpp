#include "terminal/glyph.h"

#include "console/utf8.h"

bool InOneColumnTable(char32_t c) {
  struct TRange {
    char32_t First, Last;
  };
  static constexpr TRange NotOneColumn[] = {
      {0x0300, 0x036F}, {0x200B, 0x200F}, {0x2028, 0x202E}, {0x2060, 0x206F}, {0x20D0, 0x20FF},
      {0x2300, 0x23FF}, {0x25FD, 0x25FE}, {0x2600, 0x27BF}, {0x2B00, 0x2BFF},
  };
  // This refuses ASCII too, which does no harm in AppendGlyph: single-byte cells return before the
  // width check.
  if (c < 0xA0) return false;
  for (const TRange& range : NotOneColumn) {
    if (c >= range.First && c <= range.Last) return false;
  }
  // Between 0x052F and 0x1E00, and above 0x2BFF, nothing is accepted: 0x4E2D passes the ranges
  // above but fails here and is sent as "?".
  return c <= 0x052F || (c >= 0x1E00 && c <= 0x2BFF);
}

namespace {

char AsciiStandIn(char32_t c) {
  switch (c) {
    case 0x2018:
    case 0x2019:
    case 0x201A:
    case 0x2032:
      return '\'';
    case 0x201C:
    case 0x201D:
    case 0x201E:
    case 0x2033:
      return '"';
    case 0x2010:
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014:
      return '-';
    case 0x00A0:
      return ' ';
    default:
      return '?';
  }
}

}  // namespace

void AppendGlyph(std::string& out, const TCell& cell, bool utf8, TOneColumn oneColumn) {
  const std::string_view text = cell.Text();
  if (text.size() == 1) {
    const auto byte = static_cast<unsigned char>(text[0]);
    out += byte >= 0x20 && byte < 0x7F ? text[0] : '?';
    return;
  }
  // A cell of more than one byte holds one well-formed character (the window model sees to it).
  const char32_t code = DecodeUtf8(text).Code;
  if (utf8 && oneColumn(code)) {
    out += text;
  } else {
    out += AsciiStandIn(code);
  }
}

std::string Glyph(const TCell& cell, bool utf8, TOneColumn oneColumn) {
  std::string glyph;
  AppendGlyph(glyph, cell, utf8, oneColumn);
  return glyph;
}
