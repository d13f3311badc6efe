#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A terminal window's picture, taken from the X server, read as a grid of cells: where the grid
// lies, and the terminal's sixteen colours, are learnt from the probe's colour screen.
struct TPixel {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
  bool operator==(const TPixel&) const = default;
};

struct TPicture {
  int Width = 0;
  int Height = 0;
  std::vector<TPixel> Pixels;  // row after row
  TPixel At(int x, int y) const {
    return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                  static_cast<std::size_t>(x)];
  }
};

// The window's picture now, or nothing when it cannot be taken.
std::optional<TPicture> TakePicture(const std::string& window);

// Where the cells lie in the picture, in pixels.
struct TCellGrid {
  int Left = 0;
  int Top = 0;
  int CellWidth = 0;
  int CellHeight = 0;
  bool operator==(const TCellGrid&) const = default;
};

// The grid and the terminal's colours for the PC's sixteen, read from the probe's colour screen
// (row 1 + b has background b in columns 1 to 16, column 1 + t text colour t): as backgrounds
// (a terminal may show the bright ones as the others) and as text; nothing when that screen is
// not shown.
struct TCalibration {
  TCellGrid Grid;
  std::vector<TPixel> Palette;
  std::vector<TPixel> TextPalette;
};
std::optional<TCalibration> Calibrate(const TPicture& picture);

// Each cell's background as the colour letters of the golden screens: the colour that most of
// the cell's pixels have, as the nearest of the palette. Rows of width cells from the top left.
std::vector<std::string> BackgroundLetters(const TPicture& picture, const TCalibration& calibration,
                                           int width, int height);

// Each cell's text as the golden screens' text colours, where the cell has ink: a blank where
// every pixel is the cell's background, else the letter of the text colour that the pixel which
// differs most from it is a blend of with the background (a glyph's smoothed edges are such
// blends; its full strokes the text colour itself). Where no stroke is full, a bright colour
// can read as its dim one.
std::vector<std::string> InkLetters(const TPicture& picture, const TCalibration& calibration,
                                    int width, int height);
