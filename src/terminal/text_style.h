#pragma once

#include <cstdint>

// How a PC attribute byte is shown on a terminal with a given number of colours: the ANSI
// palette's numbers, which curses takes as they are (the PC's order is blue-green-red, ANSI's
// red-green-blue; 8..15 the bright ones), and the video attributes that stand in for colours a
// terminal lacks.
struct TTextStyle {
  short Foreground = 7;
  short Background = 0;
  bool Bold = false;     // bright text on a terminal of 8 colours, or of none
  bool Reverse = false;  // a coloured ground on a terminal without colours (the card faces)
  bool Coloured = true;
  friend bool operator==(const TTextStyle&, const TTextStyle&) = default;
};

TTextStyle StyleFor(std::uint8_t attr, int colours);
