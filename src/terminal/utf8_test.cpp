#include "terminal/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The last code point of each length, and the first of the next, each way.
TEST(Utf8, EachLengthAtItsEdges) {
  const struct {
    char32_t Code;
    const char* Bytes;
  } cases[] = {{0x7F, "\x7F"},
               {0x80, "\xC2\x80"},
               {0x7FF, "\xDF\xBF"},
               {0x800, "\xE0\xA0\x80"},
               {0x2019, "\xE2\x80\x99"},
               {0xFFFF, "\xEF\xBF\xBF"},
               {0x10000, "\xF0\x90\x80\x80"},
               {0x10FFFF, "\xF4\x8F\xBF\xBF"}};
  for (const auto& c : cases) {
    std::string out = "a";
    AppendUtf8(out, c.Code);
    EXPECT_EQ(out, std::string("a") + c.Bytes) << std::hex << static_cast<unsigned>(c.Code);
    EXPECT_EQ(CodePoint(c.Bytes), c.Code) << std::hex << static_cast<unsigned>(c.Code);
  }
}

}  // namespace
