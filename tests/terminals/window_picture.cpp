#include "terminals/window_picture.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <tuple>

#include "support/screen_text.h"

namespace {

struct TPipeCloser {
  void operator()(std::FILE* pipe) const { pclose(pipe); }
};

// A binary PPM (P6) of depth 255, as ImageMagick writes it.
std::optional<TPicture> ReadPpm(std::FILE* in) {
  TPicture picture;
  int depth = 0;
  if (std::fscanf(in, "P6 %d %d %d", &picture.Width, &picture.Height, &depth) != 3) return {};
  if (depth != 255 || std::fgetc(in) == EOF) return {};
  const auto count =
      static_cast<std::size_t>(picture.Width) * static_cast<std::size_t>(picture.Height);
  std::vector<std::uint8_t> bytes(count * 3);
  if (std::fread(bytes.data(), 1, bytes.size(), in) != bytes.size()) return {};
  picture.Pixels.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    picture.Pixels[i] = {bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]};
  }
  return picture;
}

struct TPixelOrder {
  bool operator()(const TPixel& a, const TPixel& b) const {
    return std::tie(a.Red, a.Green, a.Blue) < std::tie(b.Red, b.Green, b.Blue);
  }
};

// The colour of most of the pixels in the rectangle.
TPixel Commonest(const TPicture& picture, int left, int top, int width, int height) {
  std::map<TPixel, int, TPixelOrder> counts;
  for (int y = top; y < top + height && y < picture.Height; ++y) {
    for (int x = left; x < left + width && x < picture.Width; ++x) ++counts[picture.At(x, y)];
  }
  TPixel commonest;
  int most = 0;
  for (const auto& [pixel, count] : counts) {
    if (count > most) std::tie(commonest, most) = std::tie(pixel, count);
  }
  return commonest;
}

int Distance(TPixel a, TPixel b) {
  const int red = a.Red - b.Red;
  const int green = a.Green - b.Green;
  const int blue = a.Blue - b.Blue;
  return red * red + green * green + blue * blue;
}

// The colour cells, rows 2 to 16 of the probe's screen: the pixel rows that are filled with
// anything but the window's own background from their first such pixel to their last.
struct TBox {
  int Left = std::numeric_limits<int>::max();
  int Right = -1;
  int Top = -1;
  int Bottom = -1;
};
TBox FilledBox(const TPicture& picture, TPixel ground) {
  TBox box;
  for (int y = 0; y < picture.Height; ++y) {
    int first = -1;
    int last = -1;
    int filled = 0;
    for (int x = 0; x < picture.Width; ++x) {
      if (picture.At(x, y) == ground) continue;
      if (first < 0) first = x;
      last = x;
      ++filled;
    }
    // A row of text leaves most of its pixels in the background; a row of colour cells none.
    if (first < 0 || last - first < 32 || filled < (last - first + 1) * 9 / 10) continue;
    if (box.Top < 0) box.Top = y;
    box.Bottom = y;
    box.Left = std::min(box.Left, first);
    box.Right = std::max(box.Right, last);
  }
  return box;
}

// The pixel of the cell that differs most from its background, a column in from each side (a
// glyph may reach a pixel into the next cell).
TPixel Ink(const TPicture& picture, const TCellGrid& grid, int left, int top, TPixel ground) {
  TPixel ink = ground;
  for (int y = top; y < top + grid.CellHeight && y < picture.Height; ++y) {
    for (int x = left + 1; x < left + grid.CellWidth - 1 && x < picture.Width; ++x) {
      if (Distance(picture.At(x, y), ground) > Distance(ink, ground)) ink = picture.At(x, y);
    }
  }
  return ink;
}

// How far pixel lies from every blend of ground and colour, times the squared length of the
// blend's line (the same factor for every pixel of one comparison).
double BlendDistance(TPixel pixel, TPixel ground, TPixel colour) {
  const std::array<double, 3> line = {double(colour.Red - ground.Red),
                                      double(colour.Green - ground.Green),
                                      double(colour.Blue - ground.Blue)};
  const std::array<double, 3> from = {double(pixel.Red - ground.Red),
                                      double(pixel.Green - ground.Green),
                                      double(pixel.Blue - ground.Blue)};
  const double length = line[0] * line[0] + line[1] * line[1] + line[2] * line[2];
  if (length == 0) return std::numeric_limits<double>::max();
  const double along =
      std::clamp((from[0] * line[0] + from[1] * line[1] + from[2] * line[2]) / length, 0.0, 1.0);
  double distance = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const double off = from[i] - along * line[i];
    distance += off * off;
  }
  return distance;
}

}  // namespace

std::optional<TPicture> TakePicture(const std::string& window) {
  const std::string command = "import -window " + window + " -depth 8 ppm:- 2>/dev/null";
  const std::unique_ptr<std::FILE, TPipeCloser> pipe(popen(command.c_str(), "r"));
  if (!pipe) return {};
  return ReadPpm(pipe.get());
}

std::optional<TCalibration> Calibrate(const TPicture& picture) {
  constexpr int Colours = 16;
  const TPixel ground = Commonest(picture, 0, 0, picture.Width, picture.Height);
  const TBox box = FilledBox(picture, ground);
  if (box.Top < 0) return {};
  TCalibration calibration;
  TCellGrid& grid = calibration.Grid;
  grid.CellWidth = (box.Right - box.Left + 1) / Colours;
  grid.CellHeight = (box.Bottom - box.Top + 1) / (Colours - 1);
  grid.Left = box.Left;
  grid.Top = box.Top - grid.CellHeight;
  if (grid.CellWidth < 2 || grid.CellHeight < 4 || grid.Top < 0) return {};
  for (int colour = 0; colour < Colours; ++colour) {
    calibration.Palette.push_back(Commonest(picture, grid.Left, grid.Top + colour * grid.CellHeight,
                                            Colours * grid.CellWidth, grid.CellHeight));
  }
  // Row 1: each text colour on black, black itself unseen.
  calibration.TextPalette.push_back(calibration.Palette[0]);
  for (int colour = 1; colour < Colours; ++colour) {
    calibration.TextPalette.push_back(
        Ink(picture, grid, grid.Left + colour * grid.CellWidth, grid.Top, calibration.Palette[0]));
  }
  return calibration;
}

namespace {

char NearestLetter(TPixel pixel, const std::vector<TPixel>& palette) {
  std::size_t nearest = 0;
  for (std::size_t colour = 1; colour < palette.size(); ++colour) {
    if (Distance(pixel, palette[colour]) < Distance(pixel, palette[nearest])) nearest = colour;
  }
  return ColourLetter(static_cast<int>(nearest));
}

// A letter for each cell of the width x height cells at the grid's top left.
template <typename TCellLetter>
std::vector<std::string> CellRows(const TCellGrid& grid, int width, int height,
                                  TCellLetter cellLetter) {
  std::vector<std::string> rows;
  for (int row = 0; row < height; ++row) {
    std::string letters;
    for (int column = 0; column < width; ++column) {
      letters += cellLetter(grid.Left + column * grid.CellWidth, grid.Top + row * grid.CellHeight);
    }
    rows.push_back(letters);
  }
  return rows;
}

// Smoothing leaves traces this far from a colour; a stroke is much farther.
constexpr int InkThreshold = 3 * 48 * 48;

}  // namespace

std::vector<std::string> BackgroundLetters(const TPicture& picture, const TCalibration& calibration,
                                           int width, int height) {
  const TCellGrid& grid = calibration.Grid;
  return CellRows(grid, width, height, [&](int left, int top) {
    return NearestLetter(Commonest(picture, left, top, grid.CellWidth, grid.CellHeight),
                         calibration.Palette);
  });
}

std::vector<std::string> InkLetters(const TPicture& picture, const TCalibration& calibration,
                                    int width, int height) {
  const TCellGrid& grid = calibration.Grid;
  return CellRows(grid, width, height, [&](int left, int top) {
    const TPixel ground = Commonest(picture, left, top, grid.CellWidth, grid.CellHeight);
    const TPixel ink = Ink(picture, grid, left, top, ground);
    if (Distance(ink, ground) < InkThreshold) return ' ';
    // The blend it lies nearest; of equals, the colour nearest the pixel itself.
    const std::vector<TPixel>& colours = calibration.TextPalette;
    std::size_t nearest = 0;
    for (std::size_t colour = 1; colour < colours.size(); ++colour) {
      const double blend = BlendDistance(ink, ground, colours[colour]);
      const double best = BlendDistance(ink, ground, colours[nearest]);
      if (blend < best - 1e-6 || (blend < best + 1e-6 && Distance(ink, colours[colour]) <
                                                             Distance(ink, colours[nearest]))) {
        nearest = colour;
      }
    }
    return ColourLetter(static_cast<int>(nearest));
  });
}
