#include "support/fake_terminal.h"

void FakeTerminal::Resize(TSize size) {
  size_ = size;
  Clear();
  clears = 0;
}

void FakeTerminal::Clear() {
  const auto area = static_cast<std::size_t>(size_.Columns) * static_cast<std::size_t>(size_.Rows);
  glyphs_.assign(area, " ");
  attrs_.assign(area, 0x07);
  ++clears;
}

void FakeTerminal::Put(int column, int row, std::string_view text, std::uint8_t attr) {
  ++puts;
  // One character a column: a byte that starts a character, with its continuation bytes.
  while (!text.empty()) {
    std::size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
      ++length;
    }
    PutCell(column++, row, text.substr(0, length), attr);
    text.remove_prefix(length);
  }
}

void FakeTerminal::PutCell(int column, int row, std::string_view glyph, std::uint8_t attr) {
  ++cells;
  if (column < 1 || row < 1 || column > size_.Columns || row > size_.Rows) return;
  const auto at = static_cast<std::size_t>((row - 1) * size_.Columns + column - 1);
  glyphs_[at] = std::string(glyph);
  attrs_[at] = attr;
}

void FakeTerminal::PlaceCursor(int column, int row, bool visible) {
  cursorColumn = column;
  cursorRow = row;
  cursorVisible = visible;
}

std::string FakeTerminal::Row(int row) const {
  std::string text;
  for (int column = 1; column <= size_.Columns; ++column) {
    text += glyphs_[static_cast<std::size_t>((row - 1) * size_.Columns + column - 1)];
  }
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::uint8_t FakeTerminal::AttrAt(int column, int row) const {
  return attrs_[static_cast<std::size_t>((row - 1) * size_.Columns + column - 1)];
}
