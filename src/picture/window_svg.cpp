/*
 * Turns a text window into an SVG string, row by row. A row's cells are first gathered into runs
 * of one colour, once by background and once by text colour, and a run becomes one element.
 * Columns and rows count from 1 while pixels count from 0, hence the subtraction of 1 in the
 * positions. The backgrounds of all rows are written before any text, because SVG paints later
 * elements over earlier ones.
 */
#include "picture/window_svg.h"

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "terminal/glyph.h"

namespace {

// The 16 colours of the PC text palette, by number.
constexpr std::array<std::string_view, 16> Palette = {
    "#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA", "#AA5500", "#AAAAAA",
    "#555555", "#5555FF", "#55FF55", "#55FFFF", "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF"};

// The picture's own background; runs of it are left undrawn.
constexpr std::uint8_t Ground = Black;

// A 15 px monospace font advances about 9 px; textLength makes each run exact where honoured.
constexpr int FontSize = 15;
constexpr int Baseline = 13;  // from the top of a cell

struct TRun {
  int First = 0;  // columns, 1-based, both included
  int Last = 0;
  std::uint8_t Colour = 0;
};

std::string Number(int n) {
  return std::to_string(n);
}

// One pass over the bytes, so the & of an added entity is not escaped again; the bytes of UTF-8
// characters go through as they are.
std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string CellText(const TWindow& window, int column, int row) {
  return Glyph(window.Cell(column, row), true);
}

// The runs of one colour in a row. A cell without a colour (a blank, for text) joins the run
// around it; no run starts or ends on one.
std::vector<TRun> Runs(int columns, const std::function<std::optional<std::uint8_t>(int)>& colour) {
  std::vector<TRun> runs;
  for (int column = 1; column <= columns; ++column) {
    const std::optional<std::uint8_t> c = colour(column);
    // The last run stays open across the gap: colour 7 in columns 2 and 4 with none in 3 gives one
    // run from 2 to 4.
    if (!c) continue;
    if (!runs.empty() && runs.back().Colour == *c) {
      runs.back().Last = column;
    } else {
      runs.push_back({column, column, *c});
    }
  }
  return runs;
}

void AppendBackgrounds(std::string& svg, const TWindow& window, int row) {
  const std::vector<TRun> runs = Runs(window.Columns(), [&](int column) {
    return std::optional<std::uint8_t>(BackgroundOf(window.Cell(column, row).Attr));
  });
  for (const TRun& run : runs) {
    // The rectangle over the whole picture already shows this colour.
    if (run.Colour == Ground) continue;
    // Columns 4 to 5 of row 2 give x 27, y 18 and width 18.
    svg += "<rect x=\"" + Number((run.First - 1) * SvgCellWidth) + "\" y=\"" +
           Number((row - 1) * SvgCellHeight) + "\" width=\"" +
           Number((run.Last - run.First + 1) * SvgCellWidth) + "\" height=\"" +
           Number(SvgCellHeight) + "\" fill=\"" + std::string(Palette[run.Colour]) + "\"/>\n";
  }
}

void AppendTexts(std::string& svg, const TWindow& window, int row) {
  const std::vector<TRun> runs =
      Runs(window.Columns(), [&](int column) -> std::optional<std::uint8_t> {
        // Judged by the glyph, so a blank's own text colour never splits a run.
        if (CellText(window, column, row) == " ") return std::nullopt;
        return TextColourOf(window.Cell(column, row).Attr);
      });
  for (const TRun& run : runs) {
    std::string text;
    // Puts back the blanks that Runs passed over inside the run.
    for (int column = run.First; column <= run.Last; ++column) {
      text += CellText(window, column, row);
    }
    // The length counts cells, not bytes, so an escaped & still adds 9. Without xml:space, several
    // blanks in a row could shrink to one.
    svg += "<text x=\"" + Number((run.First - 1) * SvgCellWidth) + "\" y=\"" +
           Number((row - 1) * SvgCellHeight + Baseline) + "\" textLength=\"" +
           Number((run.Last - run.First + 1) * SvgCellWidth) + "\" fill=\"" +
           std::string(Palette[run.Colour]) + "\" xml:space=\"preserve\">" + Escaped(text) +
           "</text>\n";
  }
}

}  // namespace

std::string WindowAsSvg(const TWindow& window) {
  const std::string width = Number(window.Columns() * SvgCellWidth);
  const std::string height = Number(window.Rows() * SvgCellHeight);
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" +
                    height + "\" viewBox=\"0 0 " + width + " " + height + "\">\n";
  svg += "<rect width=\"" + width + "\" height=\"" + height + "\" fill=\"" +
         std::string(Palette[Ground]) + "\"/>\n";
  for (int row = 1; row <= window.Rows(); ++row) AppendBackgrounds(svg, window, row);
  svg += "<g font-family=\"DejaVu Sans Mono, Menlo, Consolas, monospace\" font-size=\"" +
         Number(FontSize) + "\">\n";
  for (int row = 1; row <= window.Rows(); ++row) AppendTexts(svg, window, row);
  svg += "</g>\n</svg>\n";
  return svg;
}
