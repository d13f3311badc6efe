#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "console/colours.h"

// One character cell: a printable ASCII byte, one whole UTF-8 sequence, or any other single byte
// kept as it came (the presenter never sends such a byte to a terminal raw).
struct TCell {
  std::array<char, 4> Bytes{' ', 0, 0, 0};
  std::uint8_t Length = 1;
  std::uint8_t Attr = StartAttribute;

  std::string_view Text() const { return {Bytes.data(), Length}; }
  // All six bytes at once: the presenter compares every cell of a changed row.
  friend bool operator==(const TCell& a, const TCell& b) {
    return std::memcmp(&a, &b, sizeof(TCell)) == 0;
  }
};
static_assert(sizeof(TCell) == 6, "a cell has no padding for the comparison to see");

// The in-memory text window: every screen writes here and the presenter shows it. Columns and rows
// count from 1 at the top left. The rules are those of a PC text console: writing past the right
// edge goes on at the next row's left edge, and going below the bottom row scrolls the window up.
class TWindow {
 public:
  // The largest window modelled: a terminal that reports more is drawn as if it were this size.
  static constexpr int MaxColumns = 1000;
  static constexpr int MaxRows = 500;

  // Each side is held to 1..its largest.
  TWindow(int columns, int rows);

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  const TCell& Cell(int column, int row) const { return cells_[Index(column, row)]; }
  int CursorColumn() const { return cursorColumn_; }
  int CursorRow() const { return cursorRow_; }
  bool CursorVisible() const { return cursorVisible_; }
  std::uint8_t Attribute() const { return attr_; }
  // Grows with every change of a cell or of the cursor, so a viewer can tell that nothing changed.
  std::uint64_t Version() const { return version_; }
  // The version under which a cell of the row last changed (0: never), so that a viewer that has
  // shown some version need look only at the rows changed after it.
  std::uint64_t RowVersion(int row) const {
    return rowVersions_[static_cast<std::size_t>(row - 1)];
  }

  void ClearScreen();
  void ClearToEndOfLine();
  // Ignored when either is 0 or beyond the window.
  void MoveCursor(std::uint8_t column, std::uint8_t row);
  void SetTextColour(std::uint8_t colour);
  void SetBackgroundColour(std::uint8_t colour);
  void WriteText(std::string_view text);
  void WriteText(char character);
  void WriteText(std::int32_t number);
  void WriteLine(std::string_view text);
  void HideCursor();

  // Line editing: the cursor steps back one cell, over a row's left edge to the row above if need
  // be, and that cell is blanked; the cursor stays on it. Nothing happens at the top left cell.
  void EraseBack();

 private:
  std::size_t Index(int column, int row) const {
    return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(column - 1);
  }
  void Put(const char* bytes, std::uint8_t length);
  void ControlOrPut(char byte);
  void Advance();
  void LineFeed();
  void ScrollUp();
  void Blank(std::size_t from, std::size_t to);
  // Blanks the columns from..to (exclusive, counted from 0) of a row; only the cells before its
  // blank rest, where that rest is in the current colours.
  void BlankInRow(std::size_t row, std::size_t from, std::size_t to);
  // The rows of cells from..to (exclusive) change under the version that the change will raise.
  void MarkChanged(std::size_t from, std::size_t to);

  int columns_;
  int rows_;
  std::vector<TCell> cells_;
  std::vector<std::uint64_t> rowVersions_;
  // Each row from column From (counted from 0) on holds only blanks in Attr, so that blanking a
  // row of a wide window again costs the cells written on it, not the window's width.
  struct TBlankRest {
    std::size_t From = 0;
    std::uint8_t Attr = StartAttribute;
  };
  std::vector<TBlankRest> blankRests_;
  int cursorColumn_ = 1;
  int cursorRow_ = 1;
  std::uint8_t attr_ = StartAttribute;
  bool cursorVisible_ = true;
  std::uint64_t version_ = 0;
};
