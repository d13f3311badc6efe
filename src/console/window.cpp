#include "console/window.h"

#include <algorithm>
#include <string>

#include "console/utf8.h"

TWindow::TWindow(int columns, int rows)
    : columns_(std::clamp(columns, 1, MaxColumns)),
      rows_(std::clamp(rows, 1, MaxRows)),
      cells_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_)),
      rowVersions_(static_cast<std::size_t>(rows_), 0),
      blankRests_(static_cast<std::size_t>(rows_)) {}

void TWindow::ClearScreen() {
  Blank(0, cells_.size());
  cursorColumn_ = 1;
  cursorRow_ = 1;
  ++version_;
}

void TWindow::ClearToEndOfLine() {
  Blank(Index(cursorColumn_, cursorRow_),
        Index(1, cursorRow_) + static_cast<std::size_t>(columns_));
  ++version_;
}

void TWindow::MoveCursor(std::uint8_t column, std::uint8_t row) {
  if (column == 0 || row == 0 || column > columns_ || row > rows_) return;
  cursorColumn_ = column;
  cursorRow_ = row;
  ++version_;
}

void TWindow::SetTextColour(std::uint8_t colour) {
  attr_ = static_cast<std::uint8_t>((attr_ & 0x70) | (colour & 0x8F));
}

void TWindow::SetBackgroundColour(std::uint8_t colour) {
  attr_ = static_cast<std::uint8_t>((attr_ & 0x8F) | ((colour % 8) << 4));
}

void TWindow::WriteText(std::string_view text) {
  while (!text.empty()) {
    // A byte of its own (ASCII, or one outside well-formed UTF-8) may be a control that the window
    // acts on; a sequence fills one cell.
    const std::size_t length = DecodeUtf8(text).Length;
    if (length > 1) {
      Put(text.data(), static_cast<std::uint8_t>(length));
      text.remove_prefix(length);
    } else {
      ControlOrPut(text[0]);
      text.remove_prefix(1);
    }
  }
  ++version_;
}

void TWindow::WriteText(char character) {
  WriteText(std::string_view(&character, 1));
}

void TWindow::WriteText(std::int32_t number) {
  WriteText(std::string_view(std::to_string(number)));
}

void TWindow::WriteLine(std::string_view text) {
  WriteText(text);
  WriteText(std::string_view("\r\n"));
}

void TWindow::HideCursor() {
  cursorVisible_ = false;
  ++version_;
}

void TWindow::EraseBack() {
  if (cursorColumn_ > 1) {
    --cursorColumn_;
  } else if (cursorRow_ > 1) {
    --cursorRow_;
    cursorColumn_ = columns_;
  } else {
    return;
  }
  const std::size_t at = Index(cursorColumn_, cursorRow_);
  Blank(at, at + 1);
  ++version_;
}

void TWindow::ControlOrPut(char byte) {
  switch (byte) {
    case '\r':
      cursorColumn_ = 1;
      break;
    case '\n':
      LineFeed();
      break;
    case '\b':
      if (cursorColumn_ > 1) --cursorColumn_;
      break;
    case '\a':
      break;
    default:
      Put(&byte, 1);
  }
}

void TWindow::Put(const char* bytes, std::uint8_t length) {
  TCell& cell = cells_[Index(cursorColumn_, cursorRow_)];
  // Byte by byte: a sequence is at most four, and a call to copy them cost more than the rest.
  for (std::uint8_t i = 0; i < length; ++i) cell.Bytes[i] = bytes[i];
  cell.Length = length;
  cell.Attr = attr_;
  const auto row = static_cast<std::size_t>(cursorRow_ - 1);
  rowVersions_[row] = version_ + 1;
  TBlankRest& rest = blankRests_[row];
  rest.From = std::max(rest.From, static_cast<std::size_t>(cursorColumn_));
  Advance();
}

void TWindow::Advance() {
  if (++cursorColumn_ <= columns_) return;
  cursorColumn_ = 1;
  LineFeed();
}

void TWindow::LineFeed() {
  if (++cursorRow_ <= rows_) return;
  cursorRow_ = rows_;
  ScrollUp();
}

void TWindow::ScrollUp() {
  const auto rowLength = static_cast<std::ptrdiff_t>(columns_);
  std::move(cells_.begin() + rowLength, cells_.end(), cells_.begin());
  // The bottom row keeps its cells until blanked, and so its rest.
  std::copy(blankRests_.begin() + 1, blankRests_.end(), blankRests_.begin());
  Blank(cells_.size() - static_cast<std::size_t>(columns_), cells_.size());
  MarkChanged(0, cells_.size());
}

void TWindow::Blank(std::size_t from, std::size_t to) {
  const auto columns = static_cast<std::size_t>(columns_);
  while (from < to) {
    const std::size_t row = from / columns;
    const std::size_t rowStart = row * columns;
    const std::size_t end = std::min(to, rowStart + columns);
    BlankInRow(row, from - rowStart, end - rowStart);
    from = end;
  }
}

void TWindow::BlankInRow(std::size_t row, std::size_t from, std::size_t to) {
  TBlankRest& rest = blankRests_[row];
  const bool restInColours = rest.Attr == attr_;
  std::size_t written = to;
  if (to == static_cast<std::size_t>(columns_)) {
    if (restInColours) written = std::max(from, rest.From);
    rest = {restInColours ? std::min(from, rest.From) : from, attr_};
  } else if (!restInColours) {
    rest.From = std::max(rest.From, to);
  }
  // Marked even where it was blank in these colours already: every row a blank touches is.
  rowVersions_[row] = version_ + 1;
  if (from >= written) return;
  // The rest copied from the first blank: a blank of its own, built anew for every cell, costs
  // GCC a stall a cell (its last two bytes stored apart and loaded as one), ten times the copy.
  const auto first =
      cells_.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(columns_) + from);
  *first = TCell{};
  first->Attr = attr_;
  std::fill(first + 1, first + static_cast<std::ptrdiff_t>(written - from), *first);
}

void TWindow::MarkChanged(std::size_t from, std::size_t to) {
  if (from >= to) return;
  const auto columns = static_cast<std::size_t>(columns_);
  for (std::size_t row = from / columns; row <= (to - 1) / columns; ++row) {
    rowVersions_[row] = version_ + 1;
  }
}
