/*
 * Checks the SVG text exactly, on windows of 6 columns by 2 rows: first the frame around the
 * cells, then the elements that small drawings give. CellLines cuts the output down to the
 * elements that draw cells, and Text and Rect build the lines expected for them. The pixel values
 * are written out as numbers, so a changed cell size or baseline shows up here. Rectangles are
 * expected before texts, since that order decides what is painted on top.
 */
#include "picture/window_svg.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The lines that draw cells: the rectangles of backgrounds other than the ground, and the texts.
std::vector<std::string> CellLines(const std::string& svg) {
  std::vector<std::string> lines;
  std::istringstream in(svg);
  for (std::string line; std::getline(in, line);) {
    // The ground's rectangle begins with its width, not x, so it is passed over.
    if (line.starts_with("<rect x=") || line.starts_with("<text")) lines.push_back(line);
  }
  return lines;
}

// Here y is the baseline: 13 in row 1, 31 in row 2.
std::string Text(int x, int y, int length, const char* fill, const char* text) {
  return "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" textLength=\"" +
         std::to_string(length) + "\" fill=\"" + fill + "\" xml:space=\"preserve\">" + text +
         "</text>";
}

std::string Rect(int x, int y, int width, const char* fill) {
  return "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
         std::to_string(width) + "\" height=\"18\" fill=\"" + fill + "\"/>";
}

TEST(WindowAsSvg, IsThePictureOfTheWholeWindowAtAFixedCellSize) {
  // 6 columns of 9 are 54 wide, 2 rows of 18 are 36 high.
  const std::string svg = WindowAsSvg(TWindow(6, 2));
  EXPECT_TRUE(
      svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"54\" "
                      "height=\"36\" viewBox=\"0 0 54 36\">\n"
                      "<rect width=\"54\" height=\"36\" fill=\"#000000\"/>\n"));
  EXPECT_TRUE(svg.ends_with("</g>\n</svg>\n"));
  EXPECT_EQ(CellLines(svg), std::vector<std::string>{});  // a blank window draws no cell
}

TEST(WindowAsSvg, DrawsRunsOfTextAndBackground) {
  struct TCase {
    const char* Name;
    std::function<void(TWindow&)> Draw;
    std::vector<std::string> Lines;
  };
  const std::vector<TCase> cases = {
      {"&, < and > escaped, UTF-8 kept",
       [](TWindow& w) { w.WriteText("a<&>\xE2\x80\x99"); },
       {Text(0, 13, 45, "#AAAAAA", "a&lt;&amp;&gt;\xE2\x80\x99")}},
      {"a byte that is no character as ?",
       [](TWindow& w) { w.WriteText("a\xFF"); },
       {Text(0, 13, 18, "#AAAAAA", "a?")}},
      {"blanks inside a run joined, at its ends left out",
       [](TWindow& w) {
         w.MoveCursor(1, 2);
         // b lands in column 2 and c in column 5, so x is 9 and the length 4 cells, 36.
         w.WriteText(" b  c");  // a blank first; the last cell left blank
       },
       {Text(9, 31, 36, "#AAAAAA", "b  c")}},
      {"a new text colour starts a new run, across a blank",
       [](TWindow& w) {
         // The blank in column 3 ends up in neither run: ab stops at 18, c starts at 27.
         w.WriteText("ab ");
         w.SetTextColour(Yellow);
         w.WriteText("c");
         w.SetTextColour(LightRed);
         w.WriteText("d");
       },
       {Text(0, 13, 18, "#AAAAAA", "ab"), Text(27, 13, 9, "#FFFF55", "c"),
        Text(36, 13, 9, "#FF5555", "d")}},
      {"backgrounds as runs of their own, the ground undrawn",
       [](TWindow& w) {
         w.MoveCursor(1, 2);
         w.SetBackgroundColour(Red);
         w.WriteText("ab");
         w.SetBackgroundColour(Black);
         // The black blank in column 3 leaves the gap from 18 to 27.
         w.WriteText(" ");
         w.SetBackgroundColour(LightGray);
         w.WriteText("  ");  // not the last cell: writing there would scroll the window
       },
       {Rect(0, 18, 18, "#AA0000"), Rect(27, 18, 18, "#AAAAAA"), Text(0, 31, 18, "#AAAAAA", "ab")}},
      {"the bright background bit",
       [](TWindow& w) {
         w.SetBackgroundColour(1);
         // Bit 0x80 of the text colour lifts background 1 to 9, the palette's #5555FF.
         w.SetTextColour(0x80 | Black);
         w.WriteText("x");
       },
       {Rect(0, 0, 9, "#5555FF"), Text(0, 13, 9, "#000000", "x")}},
  };
  for (const TCase& c : cases) {
    TWindow window(6, 2);
    c.Draw(window);
    EXPECT_EQ(CellLines(WindowAsSvg(window)), c.Lines) << c.Name;
  }
}

}  // namespace
