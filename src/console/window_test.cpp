/*
 * Drives a text window through its public calls and checks the text, colours, cursor and change
 * counters that can be read back. The table of writes runs each case on a small window, where a
 * few letters are enough to wrap or scroll. Further tests cover attribute bits, the colours that
 * blanks take, the record of each row's blank rest, UTF-8 cells, versions and the limits on size.
 * Tests that loop over a local table build a new window for each entry, so no cursor, colour or
 * version carries over from the entry before.
 */
#include "console/window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/screen_text.h"

namespace {

// Each case writes into a fresh 5x3 window and compares its rows and cursor.
struct TWindowCase {
  // Shown when a case fails, and turned by CaseName into the last part of the test's name.
  const char* Name;
  // Runs on a window whose cursor is at 1,1 and whose cells are all blank.
  std::function<void(TWindow&)> Writes;
  // Top to bottom, with trailing blanks written out: five cells a row, though a row with a UTF-8
  // sequence has more than five bytes.
  std::vector<std::string> Rows;
  // Counted from 1. Filling column 5 wraps at once, so a full row is followed by column 1 of the
  // next row and never by column 6.
  int CursorColumn;
  int CursorRow;
};

// GoogleTest finds this by argument lookup and prints the name; without it a failure would dump
// the bytes of the struct.
void PrintTo(const TWindowCase& c, std::ostream* os) {
  *os << c.Name;
}

// NOLINTNEXTLINE(readability-identifier-naming): a test suite, named as its tests are
class WindowWrites : public testing::TestWithParam<TWindowCase> {};

// The text alone would miss a cursor left in the wrong place, since that shows only at the next
// write; hence both are compared.
TEST_P(WindowWrites, RowsAndCursor) {
  const TWindowCase& c = GetParam();
  TWindow window(5, 3);
  c.Writes(window);
  EXPECT_EQ(TextRows(window), c.Rows);
  EXPECT_EQ(window.CursorColumn(), c.CursorColumn);
  EXPECT_EQ(window.CursorRow(), c.CursorRow);
}

// The lambdas capture nothing, so each case depends on its window alone. Rows and cursor are
// worked out from the rules for wrapping, line feeds and scrolling.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowWrites,
    testing::Values(TWindowCase{"text advances the cursor",
                                [](TWindow& w) { w.WriteText("abc"); },
                                {"abc  ", "     ", "     "},
                                4,
                                1},
                    TWindowCase{"the fifth byte wraps to the next row",
                                [](TWindow& w) { w.WriteText("abcde"); },
                                {"abcde", "     ", "     "},
                                1,
                                2},
                    TWindowCase{"wrapping goes on at the left edge",
                                [](TWindow& w) { w.WriteText("abcdefg"); },
                                {"abcde", "fg   ", "     "},
                                3,
                                2},
                    TWindowCase{"writing the bottom-right cell scrolls",
                                [](TWindow& w) {
                                  // This word is here to be lost: the scroll moves row 2 over row
                                  // 1, so no trace of it may remain.
                                  w.WriteText("top");
                                  w.MoveCursor(5, 3);
                                  // The scroll comes with the write itself, not with the next one:
                                  // the cursor passes column 5, wraps, and the line feed from row
                                  // 3 moves everything up. So z ends in row 2 with the cursor at
                                  // 1,3.
                                  w.WriteText("z");
                                },
                                {"     ", "    z", "     "},
                                1,
                                3},
                    TWindowCase{"a full line written with a line end leaves an empty row",
                                [](TWindow& w) {
                                  // The fifth letter has already wrapped the cursor to 1,2, so the
                                  // line end that follows moves it on to 1,3 and row 2 stays
                                  // empty.
                                  w.WriteLine("abcde");
                                  w.WriteText("x");
                                },
                                {"abcde", "     ", "x    "},
                                2,
                                3},
                    TWindowCase{"line ends below the bottom row scroll",
                                [](TWindow& w) {
                                  w.WriteLine("1");
                                  w.WriteLine("2");
                                  // The line feed after 3 starts on the bottom row, so it scrolls
                                  // 1 out and leaves an empty row 3 for the 4.
                                  w.WriteLine("3");
                                  w.WriteText("4");
                                },
                                {"2    ", "3    ", "4    "},
                                2,
                                3},
                    TWindowCase{"13 returns to the left edge",
                                [](TWindow& w) { w.WriteText("abc\rX"); },
                                {"Xbc  ", "     ", "     "},
                                2,
                                1},
                    TWindowCase{"10 goes one row down in the same column",
                                [](TWindow& w) { w.WriteText("ab\nc"); },
                                {"ab   ", "  c  ", "     "},
                                4,
                                2},
                    TWindowCase{"8 goes one column left, not past the edge",
                                [](TWindow& w) { w.WriteText("ab\b\b\bX"); },
                                {"Xb   ", "     ", "     "},
                                2,
                                1},
                    TWindowCase{"7 does nothing",
                                [](TWindow& w) { w.WriteText("a\ab"); },
                                {"ab   ", "     ", "     "},
                                3,
                                1},
                    TWindowCase{"a UTF-8 sequence fills one cell",
                                [](TWindow& w) { w.WriteText("a\xE2\x80\x99s"); },
                                {"a\xE2\x80\x99s  ", "     ", "     "},
                                4,
                                1},
                    TWindowCase{"a broken sequence keeps each byte in a cell of its own",
                                [](TWindow& w) { w.WriteText("\xE2\x80z"); },
                                {"\xE2\x80z  ", "     ", "     "},
                                4,
                                1},
                    TWindowCase{"numbers in decimal",
                                [](TWindow& w) {
                                  // The explicit type selects the overload that formats a number:
                                  // the sign and two digits take three cells.
                                  w.WriteText(std::int32_t{-21});
                                  // A char selects its own overload and is written as a character;
                                  // taken as a number it would show its code, 33.
                                  w.WriteText('!');
                                },
                                {"-21! ", "     ", "     "},
                                5,
                                1},
                    TWindowCase{"moves to 0 or beyond the window are ignored",
                                [](TWindow& w) {
                                  // An accepted move away from the top left, so that an ignored
                                  // move can be told from one that sends the cursor home.
                                  w.MoveCursor(2, 2);
                                  // Each of these four moves breaks just one bound (column 0, row
                                  // 0, column 6 of 5, row 4 of 3), so each comparison in
                                  // MoveCursor is needed to pass.
                                  w.MoveCursor(0, 1);
                                  w.MoveCursor(1, 0);
                                  w.MoveCursor(6, 1);
                                  w.MoveCursor(1, 4);
                                  w.WriteText("x");
                                },
                                {"     ", " x   ", "     "},
                                3,
                                2},
                    TWindowCase{"clearing to the end of a row keeps the cursor",
                                [](TWindow& w) {
                                  // Fills rows 1 and 2. The second row must survive, which shows
                                  // that the clear stops at the right edge: it blanks cells 2 to
                                  // 4, counted from 0, and not cell 5.
                                  w.WriteText("abcdefghij");
                                  w.MoveCursor(3, 1);
                                  w.ClearToEndOfLine();
                                },
                                {"ab   ", "fghij", "     "},
                                3,
                                1},
                    TWindowCase{"clearing the screen homes the cursor",
                                [](TWindow& w) {
                                  // Leaves the cursor at 3,2, so its return to 1,1 is a visible
                                  // effect of the clear.
                                  w.WriteText("abcdefg");
                                  w.ClearScreen();
                                },
                                {"     ", "     ", "     "},
                                1,
                                1},
                    TWindowCase{"erasing back steps over a row's left edge",
                                [](TWindow& w) {
                                  // The f lands at 1,2 and leaves the cursor at 2,2. The first
                                  // erase blanks the f within its row; the second starts at the
                                  // left edge, steps to 5,1 and blanks the e.
                                  w.WriteText("abcdef");
                                  w.EraseBack();
                                  w.EraseBack();
                                },
                                {"abcd ", "     ", "     "},
                                5,
                                1}),
    [](const testing::TestParamInfo<TWindowCase>& test) { return CaseName(test.param.Name); });

// The low four bits hold the text colour, bits 4 to 6 the background, and bit 7 comes from the
// text colour's argument. Each setter must keep the bits that belong to the other.
TEST(Window, ColourBitsOfTextAndBackground) {
  TWindow window(4, 1);
  EXPECT_EQ(window.Attribute(), 0x07);
  // The background bits become 7, giving 0x77; the text colour 4 then replaces the low digit and
  // gives 0x74.
  window.SetBackgroundColour(LightGray);
  window.SetTextColour(Red);
  EXPECT_EQ(window.Attribute(), 0x74);
  // The background's 0x70 is kept and 0x8E is added: 0xFE.
  window.SetTextColour(0x8E);  // bright background bit with Yellow
  EXPECT_EQ(window.Attribute(), 0xFE);
  window.SetTextColour(LightCyan);  // 0..15 clears bit 7
  EXPECT_EQ(window.Attribute(), 0x7B);
  // 12 mod 8 is 4, so the background digit becomes 4 and the text's 0x0B stays. Without the
  // remainder, 12 would reach bit 7.
  window.SetBackgroundColour(12);  // mod 8
  EXPECT_EQ(window.Attribute(), 0x4B);
}

TEST(Window, BlanksTakeTheCurrentColours) {
  TWindow window(4, 3);
  // Exactly two rows in the starting colours; the cursor wraps to 1,3 without a scroll.
  window.WriteText("abcdefgh");
  window.SetBackgroundColour(Red);
  window.SetTextColour(Yellow);
  window.MoveCursor(3, 1);
  // Blanks columns 3 and 4 of row 1. Setting the colours changed no cell, so a and b keep theirs.
  window.ClearToEndOfLine();
  EXPECT_EQ(TextRows(window), (std::vector<std::string>{"ab  ", "efgh", "    "}));
  EXPECT_EQ(BackgroundRows(window), (std::vector<std::string>{"kkrr", "kkkk", "kkkk"}));
  EXPECT_EQ(TextColourRows(window), (std::vector<std::string>{"wwYY", "wwww", "wwww"}));

  window.MoveCursor(4, 3);
  window.WriteText("z");  // the bottom-right cell: a new bottom row scrolls in
  // The old row 3 is now row 2: its first three cells keep the starting colours and only z has the
  // new ones, while the row that scrolled in is blanked in the current colours throughout.
  EXPECT_EQ(TextRows(window), (std::vector<std::string>{"efgh", "   z", "    "}));
  EXPECT_EQ(TextColourRows(window), (std::vector<std::string>{"wwww", "wwwY", "YYYY"}));
  EXPECT_EQ(BackgroundRows(window), (std::vector<std::string>{"kkkk", "kkkr", "rrrr"}));

  // Only the background changes, so the cleared cells still carry the yellow text colour.
  window.SetBackgroundColour(Black);
  window.ClearScreen();
  EXPECT_EQ(BackgroundRows(window), (std::vector<std::string>(3, "kkkk")));
  EXPECT_EQ(TextColourRows(window), (std::vector<std::string>(3, "YYYY")));
}

// A row's blank rest is written only where it is not already blank in the current colours: each
// case blanks a 6x1 row again after text and blanks in other colours.
TEST(Window, BlanksOverABlankRestTakeTheCurrentColours) {
  struct TRestCase {
    const char* Name;
    std::function<void(TWindow&)> Change;
    // Backgrounds has one letter a cell. It shows a blank that was wrongly skipped even where the
    // text is blank either way.
    std::string Text, Backgrounds;
  };
  // The colour is set before the clear because a blank takes the attribute in force when it is
  // made. The clear runs to the right edge, so it also sets where the row's blank rest starts.
  const auto clearFrom = [](TWindow& w, std::uint8_t column, std::uint8_t background) {
    w.SetBackgroundColour(background);
    w.MoveCursor(column, 1);
    w.ClearToEndOfLine();
  };
  const std::vector<TRestCase> cases = {
      {"the same colours again, from further left",
       [&](TWindow& w) {
         // The letters push the start of the rest to 4, counted from 0. The clear from column 3
         // blanks cells 2 and 3 and moves the start to 2; the next one need write only cell 1.
         w.WriteText("abcd");
         clearFrom(w, 3, Black);
         clearFrom(w, 2, Black);
       },
       "a     ", "kkkkkk"},
      {"other colours over the rest",
       [&](TWindow& w) {
         // The rest becomes red from cell 3. The black clear from cell 4 cannot reuse it and
         // writes to the edge, while cell 3 stays red.
         clearFrom(w, 4, Red);
         clearFrom(w, 5, Black);
       },
       "      ", "kkkrkk"},
      {"a write in the rest, then the rest again",
       [&](TWindow& w) {
         w.MoveCursor(5, 1);
         // The write must push the start of the rest past x, to 5. If it stayed at 0, the last
         // clear would find nothing to write and x would remain.
         w.WriteText("x");
         clearFrom(w, 6, Black);
         clearFrom(w, 4, Black);
       },
       "      ", "kkkkkk"},
      {"a blank that ends before the row does",
       [&](TWindow& w) {
         w.SetBackgroundColour(Red);
         w.MoveCursor(4, 1);
         // Blanks the single cell 2 in red, short of the right edge, so the rest keeps its old
         // colours but must now start at 3. Otherwise the black clear from cell 1 would skip the
         // red cell.
         w.EraseBack();
         clearFrom(w, 2, Black);
       },
       "      ", "kkkkkk"},
  };
  for (const TRestCase& c : cases) {
    TWindow window(6, 1);
    c.Change(window);
    EXPECT_EQ(TextRows(window), std::vector<std::string>{c.Text}) << c.Name;
    EXPECT_EQ(BackgroundRows(window), std::vector<std::string>{c.Backgrounds}) << c.Name;
  }
}

// A well-formed sequence fills one cell; each byte of one that is not (see the edge cases in
// utf8_test.cpp) fills a cell of its own, as a sequence cut short at the end of the text does.
TEST(Window, OnlyWellFormedUtf8FillsOneCell) {
  struct TCase {
    const char* Name;
    std::string_view Bytes;
    // Cells that the bytes should take: 1 for a whole sequence, otherwise one for each byte.
    int Cells;
  };
  const std::vector<TCase> cases = {
      {"U+0080", "\xC2\x80", 1},
      {"U+10FFFF", "\xF4\x8F\xBF\xBF", 1},
      {"overlong U+07FF", "\xE0\x9F\xBF", 3},
      {"surrogate U+D800", "\xED\xA0\x80", 3},
      {"cut short", "\xF0\x9F\x82", 3},
      {"a lone continuation byte", "\x80", 1},
  };
  for (const TCase& c : cases) {
    TWindow window(10, 1);
    window.WriteText(c.Bytes);
    // Ten columns leave room for the longest case, so the cursor does not wrap and its column
    // counts the cells.
    EXPECT_EQ(window.CursorColumn(), 1 + c.Cells) << c.Name;
    // The first cell holds the whole sequence when it was accepted, and a single byte when it was
    // split.
    EXPECT_EQ(window.Cell(1, 1).Length, c.Cells == 1 ? c.Bytes.size() : 1u) << c.Name;
  }
}

TEST(Window, VersionShowsEveryVisibleChangeAndOnlyThose) {
  TWindow window(4, 2);
  auto version = window.Version();
  // A colour is only kept for later writes; no cell or cursor changes, so a viewer has nothing to
  // redraw.
  window.SetTextColour(Red);
  EXPECT_EQ(window.Version(), version);
  window.WriteText("a");
  EXPECT_GT(window.Version(), version);
  version = window.Version();
  // Compared with the version after the write, so that the write's own increase cannot hide a
  // missing one here.
  window.HideCursor();
  EXPECT_FALSE(window.CursorVisible());
  EXPECT_GT(window.Version(), version);
}

// A viewer that has shown version v looks only at the rows whose version is above v: each way of
// changing cells must mark every row it touches, and no other.
TEST(Window, RowVersionsMarkTheRowsThatChangedAndNoOthers) {
  struct TRowCase {
    const char* Name;
    std::function<void(TWindow&)> Change;
    // In ascending order, as the loop below collects them. With the cursor at 3,2 two letters fill
    // row 2 and a third goes to row 3; the second of two line feeds scrolls.
    std::vector<int> ChangedRows;  // of the 4x3 window, its cursor at 3,2
  };
  const std::vector<TRowCase> cases = {
      {"a write", [](TWindow& w) { w.WriteText("a"); }, {2}},
      {"a write over the row's end", [](TWindow& w) { w.WriteText("abc"); }, {2, 3}},
      {"a line feed on the last row scrolls", [](TWindow& w) { w.WriteText("\n\nx"); }, {1, 2, 3}},
      {"clear to the end of the row", [](TWindow& w) { w.ClearToEndOfLine(); }, {2}},
      {"erase back over the row's start",
       [](TWindow& w) {
         // From the left edge the erase blanks 4,1, so row 1 is marked and row 2, which the cursor
         // left, is not.
         w.MoveCursor(1, 2);
         w.EraseBack();
       },
       {1}},
      {"clear screen", [](TWindow& w) { w.ClearScreen(); }, {1, 2, 3}},
      {"a cursor move alone", [](TWindow& w) { w.MoveCursor(1, 1); }, {}},
  };
  for (const TRowCase& c : cases) {
    TWindow window(4, 3);
    window.MoveCursor(3, 2);
    // Read after the cursor is placed, since that move raises the version too.
    const std::uint64_t shown = window.Version();
    c.Change(window);
    std::vector<int> changed;
    for (int row = 1; row <= 3; ++row) {
      if (window.RowVersion(row) > shown) changed.push_back(row);
      // Cells are marked with the version plus one before the call raises it. A mark left above
      // the final version would make the row look changed to a viewer that is up to date.
      EXPECT_LE(window.RowVersion(row), window.Version()) << c.Name;
    }
    EXPECT_EQ(changed, c.ChangedRows) << c.Name;
  }
}

TEST(Window, SidesAreHeldToTheLargestWindowModelled) {
  struct TSizeCase {
    int Columns, Rows, ExpectedColumns, ExpectedRows;
  };
  // 46341 squared is 2147488281, just above the largest 32-bit int, so the sides must be held
  // before they are multiplied. Sides of 0 or less become 1, which leaves a cell under the cursor.
  const TSizeCase cases[] = {{46341, 46341, TWindow::MaxColumns, TWindow::MaxRows},
                             {100000, 3, TWindow::MaxColumns, 3},
                             {3, 100000, 3, TWindow::MaxRows},
                             {0, -5, 1, 1}};
  for (const TSizeCase& c : cases) {
    const TWindow window(c.Columns, c.Rows);
    EXPECT_EQ(window.Columns(), c.ExpectedColumns) << c.Columns << "x" << c.Rows;
    EXPECT_EQ(window.Rows(), c.ExpectedRows) << c.Columns << "x" << c.Rows;
  }
}

TEST(Window, TheLargestWindowFillsAndScrolls) {
  TWindow window(TWindow::MaxColumns, TWindow::MaxRows);
  // The cast comes first so that the product, 500000, is computed in std::size_t.
  const auto cells = static_cast<std::size_t>(TWindow::MaxColumns) * TWindow::MaxRows;
  // The x's stop one cell short of the end. The y fills the bottom-right cell and scrolls, which
  // takes it to row 499, and z starts the new row 500.
  window.WriteText(std::string(cells - 1, 'x') + "yz");
  EXPECT_EQ(window.Cell(TWindow::MaxColumns - 1, TWindow::MaxRows - 1).Text(), "x");
  EXPECT_EQ(window.Cell(TWindow::MaxColumns, TWindow::MaxRows - 1).Text(), "y");
  EXPECT_EQ(window.Cell(1, TWindow::MaxRows).Text(), "z");
  EXPECT_EQ(window.CursorColumn(), 2);
  EXPECT_EQ(window.CursorRow(), TWindow::MaxRows);
}

}  // namespace
