#pragma once

#include <string>
#include <vector>

#include "console/window.h"

// Whole-screen views of a window model for comparisons in tests: rows of text, and rows of
// colour letters, one per cell.
//   k black  b blue  g green  c cyan  r red  m magenta  y brown  w light gray
//   K dark gray  B  G  C  R  M  Y yellow  W white  (the bright ones in capitals)
struct TRect {
  int Column = 1;
  int Row = 1;
  int Width = 0;   // 0: to the right edge
  int Height = 0;  // 0: to the bottom row
};

std::vector<std::string> TextRows(const TWindow& window, TRect rect = {});
std::vector<std::string> TextColourRows(const TWindow& window, TRect rect = {});
std::vector<std::string> BackgroundRows(const TWindow& window, TRect rect = {});

// One row of text with trailing blanks removed, for checks of a single line.
std::string RowText(const TWindow& window, int row);

char ColourLetter(int colour);
