#include "terminal/text_style.h"

#include <gtest/gtest.h>

namespace {

TEST(StyleFor, MapsThePcPaletteToTheTerminals) {
  // LightCyan on Black, Red on LightGray, Yellow on Blue with the bright-background bit.
  EXPECT_EQ(StyleFor(0x0B, 256), (TTextStyle{14, 0, false, false, true}));
  EXPECT_EQ(StyleFor(0x74, 256), (TTextStyle{1, 7, false, false, true}));
  EXPECT_EQ(StyleFor(0x9E, 16), (TTextStyle{11, 12, false, false, true}));
  EXPECT_EQ(StyleFor(0x0B, 8), (TTextStyle{6, 0, true, false, true}));
  EXPECT_EQ(StyleFor(0x70, 8), (TTextStyle{0, 7, false, false, true}));
  EXPECT_EQ(StyleFor(0x70, 0), (TTextStyle{7, 0, false, true, false}));
  EXPECT_EQ(StyleFor(0x0C, 0), (TTextStyle{7, 0, true, false, false}));
}

}  // namespace
