/*
 * Keeps a screen as two arrays, glyphs and attributes, stored row by row and addressed from column
 * 1, row 1. Put splits a run into characters for PutCell, and Row and AttrAt read the cells back.
 */
#include "support/fake_terminal.h"

#include "console/utf8.h"

void TFakeTerminal::Resize(TSize size) {
  size_ = size;
  Clear();
  // Clear counts itself, so the count is reset afterwards: sizing the grid is not a clear that a
  // test should see.
  Clears = 0;
}

void TFakeTerminal::Clear() {
  const auto area = static_cast<std::size_t>(size_.Columns) * static_cast<std::size_t>(size_.Rows);
  glyphs_.assign(area, " ");
  attrs_.assign(area, 0x07);
  ++Clears;
}

void TFakeTerminal::Put(int column, int row, std::string_view text, std::uint8_t attr) {
  ++Puts;
  // One character a column; a byte outside well-formed UTF-8 takes one too, as a terminal shows it.
  while (!text.empty()) {
    const std::size_t length = CharacterBytes(text);
    PutCell(column++, row, text.substr(0, length), attr);
    text.remove_prefix(length);
  }
}

void TFakeTerminal::PutCell(int column, int row, std::string_view glyph, std::uint8_t attr) {
  // Counted before the bounds check, so cells that fall off the grid are counted though not
  // stored.
  ++Cells;
  if (column < 1 || row < 1 || column > size_.Columns || row > size_.Rows) return;
  const auto at = static_cast<std::size_t>((row - 1) * size_.Columns + column - 1);
  glyphs_[at] = std::string(glyph);
  attrs_[at] = attr;
}

void TFakeTerminal::PlaceCursor(int column, int row, bool visible) {
  CursorColumn = column;
  CursorRow = row;
  CursorVisible = visible;
}

std::string TFakeTerminal::Row(int row) const {
  std::string text;
  for (int column = 1; column <= size_.Columns; ++column) {
    text += glyphs_[static_cast<std::size_t>((row - 1) * size_.Columns + column - 1)];
  }
  // On a blank row the search gives npos, and npos + 1 wraps to 0, which erases everything.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::uint8_t TFakeTerminal::AttrAt(int column, int row) const {
  return attrs_[static_cast<std::size_t>((row - 1) * size_.Columns + column - 1)];
}
