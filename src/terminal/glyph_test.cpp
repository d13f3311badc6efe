#include "terminal/glyph.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/window.h"

namespace {

TEST(Glyph, ShowsEveryCellAsPrintableText) {
  TWindow window(8, 1);
  window.WriteText("a\xE2\x80\x99\x1b\x07\x9b\xE4\xB8\xAD");
  EXPECT_EQ(Glyph(window.Cell(1, 1), true), "a");
  EXPECT_EQ(Glyph(window.Cell(2, 1), true), "\xE2\x80\x99");
  EXPECT_EQ(Glyph(window.Cell(2, 1), false), "'");
  EXPECT_EQ(Glyph(window.Cell(3, 1), true), "?");  // ESC kept in its cell, never sent
  EXPECT_EQ(Glyph(window.Cell(4, 1), true), "?");  // a lone C1 byte (BEL did nothing)
  EXPECT_EQ(Glyph(window.Cell(5, 1), true), "?");  // a wide character would break the columns
}

std::string GlyphOf(std::string_view text) {
  TWindow window(2, 1);
  window.WriteText(text);
  return Glyph(window.Cell(1, 1), true);
}

// Anything the terminal does not give exactly one column is sent as the stand-in: a combining
// mark, an invisible character, a wide one. Without the platform's widths, a table of characters
// that are one column wide everywhere decides.
TEST(Glyph, SendsOnlyOneColumnCharactersAsThemselves) {
  struct TCase {
    const char* Name;
    std::string_view Text;
    bool Itself;
  };
  const std::vector<TCase> cases = {
      {"e acute", "\xC3\xA9", true},
      {"box drawing", "\xE2\x94\x80", true},
      {"combining acute", "\xCC\x81", false},
      {"combining enclosing circle", "\xE2\x83\x9D", false},
      {"zero width space", "\xE2\x80\x8B", false},
      {"CJK ideograph", "\xE4\xB8\xAD", false},
      {"watch, drawn wide", "\xE2\x8C\x9A", false},
      {"emoji", "\xF0\x9F\x98\x80", false},
      {"C1 control", "\xC2\x9B", false},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(GlyphOf(c.Text), c.Itself ? std::string(c.Text) : "?") << c.Name;
  }
  // The platform's widths, where it has them, decide instead.
  TWindow window(2, 1);
  window.WriteText("\xE4\xB8\xAD");
  EXPECT_EQ(Glyph(window.Cell(1, 1), true, [](char32_t) { return true; }), "\xE4\xB8\xAD");
}

}  // namespace
