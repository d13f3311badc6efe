/*
 * Splits a PC attribute byte into text colour, ground and bright-ground bit, then keeps what the
 * terminal's colour count can show.
 */
#include "terminal/text_style.h"

namespace {
// The ANSI palette's number of each PC colour 0..7.
constexpr short AnsiColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};
}  // namespace

TTextStyle StyleFor(std::uint8_t attr, int colours) {
  const int text = attr & 0x0F;
  const int ground = (attr >> 4) & 0x07;
  const bool brightGround = (attr & 0x80) != 0;
  TTextStyle style;
  if (colours >= 16) {
    // The palette swap covers the low three bits and brightness adds 8: 0x9E gives text 3 + 8 =
    // 11, ground 4 + 8 = 12.
    style.Foreground = static_cast<short>(AnsiColour[text & 7] + (text & 8));
    style.Background = static_cast<short>(AnsiColour[ground] + (brightGround ? 8 : 0));
  } else if (colours >= 8) {
    style.Foreground = AnsiColour[text & 7];
    style.Background = AnsiColour[ground];
    style.Bold = (text & 8) != 0;
  } else {
    style.Coloured = false;
    style.Bold = (text & 8) != 0;
    style.Reverse = ground != 0;
  }
  return style;
}
