#include "console/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// The last code point of each length, and the first of the next, each way. A decoded character
// ends with its own bytes: a continuation byte after it is not taken in.
TEST(Utf8, EachLengthAtItsEdges) {
  const struct {
    char32_t Code;
    std::string_view Bytes;
  } cases[] = {{0x00, std::string_view("\0", 1)},
               {0x7F, "\x7F"},
               {0x80, "\xC2\x80"},
               {0x7FF, "\xDF\xBF"},
               {0x800, "\xE0\xA0\x80"},
               {0x2019, "\xE2\x80\x99"},
               {0xD7FF, "\xED\x9F\xBF"},
               {0xE000, "\xEE\x80\x80"},
               {0xFFFF, "\xEF\xBF\xBF"},
               {0x10000, "\xF0\x90\x80\x80"},
               {0x10FFFF, "\xF4\x8F\xBF\xBF"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << static_cast<unsigned>(c.Code));
    std::string out = "a";
    AppendUtf8(out, c.Code);
    EXPECT_EQ(std::string_view(out).substr(1), c.Bytes);
    const TUtf8Character character = DecodeUtf8(std::string(c.Bytes) + "\x80");
    EXPECT_EQ(character.Code, c.Code);
    EXPECT_EQ(character.Length, c.Bytes.size());
    EXPECT_EQ(CharacterBytes(c.Bytes), c.Bytes.size());
  }
}

// Bytes that are not well-formed UTF-8 start no character, wherever in them the fault is.
TEST(Utf8, OnlyWellFormedSequencesDecode) {
  const struct {
    const char* Name;
    std::string_view Bytes;
  } cases[] = {
      {"nothing", ""},
      {"a lone continuation byte", "\x80"},
      {"the last continuation byte", "\xBF"},
      {"overlong U+0000", "\xC0\x80"},
      {"overlong U+007F", "\xC1\xBF"},
      {"overlong U+07FF", "\xE0\x9F\xBF"},
      {"surrogate U+D800", "\xED\xA0\x80"},
      {"surrogate U+DFFF", "\xED\xBF\xBF"},
      {"overlong U+FFFF", "\xF0\x8F\xBF\xBF"},
      {"U+110000", "\xF4\x90\x80\x80"},
      {"lead byte F5", "\xF5\x80\x80\x80"},
      {"lead byte FF", "\xFF"},
      {"a second byte that continues nothing", "\xC3\x41"},
      {"a third byte that continues nothing", "\xE2\x82\x41"},
      {"a fourth byte that continues nothing", "\xF0\x9F\x82\x41"},
      {"two bytes of three", "\xE2\x82"},
      {"three bytes of four", "\xF0\x9F\x82"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecodeUtf8(c.Bytes).Length, 0u) << c.Name;
    // Such a byte stands for itself: a walk over the text steps over it alone.
    if (!c.Bytes.empty()) {
      EXPECT_EQ(CharacterBytes(c.Bytes), 1u) << c.Name;
    }
  }
}

}  // namespace
