#include "terminal/text_style.h"

#include <gtest/gtest.h>

namespace {

TEST(StyleFor, MapsThePcPaletteToTheTerminals) {
  // LightCyan on Black, Red on LightGray, Yellow on Blue with the bright-background bit; a flag
  // left out is as a style starts (not bold, not reversed, coloured).
  EXPECT_EQ(StyleFor(0x0B, 256), (TTextStyle{.Foreground = 14, .Background = 0}));
  EXPECT_EQ(StyleFor(0x74, 256), (TTextStyle{.Foreground = 1, .Background = 7}));
  EXPECT_EQ(StyleFor(0x9E, 16), (TTextStyle{.Foreground = 11, .Background = 12}));
  EXPECT_EQ(StyleFor(0x0B, 8), (TTextStyle{.Foreground = 6, .Background = 0, .Bold = true}));
  EXPECT_EQ(StyleFor(0x70, 8), (TTextStyle{.Foreground = 0, .Background = 7}));
  EXPECT_EQ(StyleFor(0x70, 0),
            (TTextStyle{.Foreground = 7, .Background = 0, .Reverse = true, .Coloured = false}));
  EXPECT_EQ(StyleFor(0x0C, 0),
            (TTextStyle{.Foreground = 7, .Background = 0, .Bold = true, .Coloured = false}));
}

}  // namespace
