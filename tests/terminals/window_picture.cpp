#include "terminals/window_picture.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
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

// The colour cells, rows 2 to 16 of the probe's screen: the pixel rows with a long run of
// anything but the window's own background (a run that black glyphs break for a few pixels at
// most; beside it a scrollbar may stand).
struct TBox {
  int Left = std::numeric_limits<int>::max();
  int Right = -1;
  int Top = -1;
  int Bottom = -1;
};
constexpr int LongestGap = 4;
constexpr int ShortestRun = 48;
TBox FilledBox(const TPicture& picture, TPixel ground) {
  TBox box;
  for (int y = 0; y < picture.Height; ++y) {
    int bestFirst = -1;
    int bestLast = -1;
    int bestFilled = 0;
    int first = -1;
    int last = -1;
    int filled = 0;
    for (int x = 0; x < picture.Width; ++x) {
      if (picture.At(x, y) == ground) continue;
      if (first < 0 || x - last > LongestGap) {
        first = x;
        filled = 0;
      }
      last = x;
      ++filled;
      if (last - first > bestLast - bestFirst) {
        std::tie(bestFirst, bestLast, bestFilled) = std::tie(first, last, filled);
      }
    }
    // A row of glyphs on the background leaves most of its run unfilled; colour cells next to none.
    const bool solid = bestFilled >= (bestLast - bestFirst + 1) * 9 / 10;
    if (bestFirst < 0 || bestLast - bestFirst < ShortestRun || !solid) continue;
    if (box.Top < 0) box.Top = y;
    box.Bottom = y;
    box.Left = std::min(box.Left, bestFirst);
    box.Right = std::max(box.Right, bestLast);
  }
  return box;
}

// The pixel of the cell that differs most from its background, a column in from each side and
// two rows from the top and the bottom (a glyph may reach into the next cell).
TPixel Ink(const TPicture& picture, const TCellGrid& grid, int left, int top, TPixel ground) {
  TPixel ink = ground;
  for (int y = top + 2; y < top + grid.CellHeight - 2 && y < picture.Height; ++y) {
    for (int x = left + 1; x < left + grid.CellWidth - 1 && x < picture.Width; ++x) {
      if (Distance(picture.At(x, y), ground) > Distance(ink, ground)) ink = picture.At(x, y);
    }
  }
  return ink;
}

// Where pixel lies as a blend of ground and colour: how far along the line from one to the
// other (1 at the colour itself, more beyond it), and its squared distance from that line.
struct TBlend {
  double Along = 0;
  double Off = 0;
};
TBlend BlendOf(TPixel pixel, TPixel ground, TPixel colour) {
  const std::array<double, 3> line = {double(colour.Red - ground.Red),
                                      double(colour.Green - ground.Green),
                                      double(colour.Blue - ground.Blue)};
  const std::array<double, 3> from = {double(pixel.Red - ground.Red),
                                      double(pixel.Green - ground.Green),
                                      double(pixel.Blue - ground.Blue)};
  const double length = line[0] * line[0] + line[1] * line[1] + line[2] * line[2];
  if (length == 0) return {.Along = 0, .Off = std::numeric_limits<double>::max()};
  TBlend blend{.Along = (from[0] * line[0] + from[1] * line[1] + from[2] * line[2]) / length};
  const double along = std::clamp(blend.Along, 0.0, 1.0);
  for (std::size_t i = 0; i < 3; ++i) {
    const double off = from[i] - along * line[i];
    blend.Off += off * off;
  }
  return blend;
}

// A blend counts as on its line this near it, and up to this far past the colour.
constexpr double OnLine = 3 * 16 * 16;
constexpr double PastColour = 1.04;

int Brightness(TPixel pixel) {
  return pixel.Red + pixel.Green + pixel.Blue;
}

// The text colour that ink is a blend of with ground: of the colours it lies on the line to, the
// dimmest that is not dimmer than the ink itself (a glyph that a light colour draws thinly lies
// on the line to a darker one too, short of it); else the line it lies nearest.
std::size_t InkColour(TPixel ink, TPixel ground, const std::vector<TPixel>& colours) {
  std::optional<std::size_t> dimmest;
  std::size_t nearest = 0;
  for (std::size_t colour = 0; colour < colours.size(); ++colour) {
    const TBlend blend = BlendOf(ink, ground, colours[colour]);
    if (blend.Off < BlendOf(ink, ground, colours[nearest]).Off) nearest = colour;
    if (blend.Off > OnLine || blend.Along <= 0 || blend.Along > PastColour) continue;
    if (!dimmest || Brightness(colours[colour]) < Brightness(colours[*dimmest])) dimmest = colour;
  }
  return dimmest.value_or(nearest);
}

}  // namespace

std::optional<TPicture> TakePicture(const std::string& window) {
  // Bounded: ImageMagick's import waits for ever once it has said that the window is gone.
  const std::string command = "timeout 5 import -window " + window + " -depth 8 ppm:- 2>/dev/null";
  const std::unique_ptr<std::FILE, TPipeCloser> pipe(popen(command.c_str(), "r"));
  if (!pipe) return {};
  return ReadPpm(pipe.get());
}

std::optional<TCalibration> Calibrate(const TPicture& picture) {
  constexpr int colours = 16;
  const TPixel ground = Commonest(picture, 0, 0, picture.Width, picture.Height);
  const TBox box = FilledBox(picture, ground);
  if (box.Top < 0) return {};
  TCalibration calibration;
  TCellGrid& grid = calibration.Grid;
  grid.CellWidth = (box.Right - box.Left + 1) / colours;
  grid.CellHeight = (box.Bottom - box.Top + 1) / (colours - 1);
  grid.Left = box.Left;
  grid.Top = box.Top - grid.CellHeight;
  if (grid.CellWidth < 2 || grid.CellHeight < 4 || grid.Top < 0) return {};
  for (int colour = 0; colour < colours; ++colour) {
    calibration.Palette.push_back(Commonest(picture, grid.Left, grid.Top + colour * grid.CellHeight,
                                            colours * grid.CellWidth, grid.CellHeight));
  }
  // The first eight are eight colours on the probe's screen: anything else (a terminal that has
  // not painted that screen yet) is another picture.
  for (std::size_t colour = 1; colour < colours / 2; ++colour) {
    for (std::size_t other = 0; other < colour; ++other) {
      if (calibration.Palette[colour] == calibration.Palette[other]) return {};
    }
  }
  // The text colours are the backgrounds' own; the bright ones, where the backgrounds do not
  // show them, from row 1's glyphs on black, whose strokes are smoothed: scaled by what the
  // smoothing takes from the other colours.
  const TPixel black = calibration.Palette[0];
  double shown = 0;
  double drawn = 0;
  std::vector<TPixel> glyphs;
  glyphs.reserve(colours);
  for (int colour = 0; colour < colours; ++colour) {
    glyphs.push_back(Ink(picture, grid, grid.Left + colour * grid.CellWidth, grid.Top, black));
  }
  for (std::size_t colour = 1; colour < colours / 2; ++colour) {
    const TPixel& cell = calibration.Palette[colour];
    shown += cell.Red + cell.Green + cell.Blue;
    drawn += glyphs[colour].Red + glyphs[colour].Green + glyphs[colour].Blue;
  }
  const double scale = drawn > 0 ? shown / drawn : 1;
  const auto scaled = [scale](std::uint8_t channel) {
    return static_cast<std::uint8_t>(std::min(255.0, channel * scale + 0.5));
  };
  calibration.TextPalette = calibration.Palette;
  for (std::size_t colour = colours / 2; colour < colours; ++colour) {
    if (!(calibration.Palette[colour] == calibration.Palette[colour - colours / 2])) continue;
    const TPixel glyph = glyphs[colour];
    calibration.TextPalette[colour] = {scaled(glyph.Red), scaled(glyph.Green), scaled(glyph.Blue)};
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
    return ColourLetter(static_cast<int>(InkColour(ink, ground, calibration.TextPalette)));
  });
}
