/*
 * Brings the terminal in line with the window model by sending only what differs from a remembered
 * copy of the cells, cursor, size and version last shown. Present is the way in: it chooses
 * between the cells and, on a terminal that is too small, a wrapped notice, then flushes once. The
 * notice empties the remembered copy, which makes the next drawing of cells a full one.
 */
#include "console/presenter.h"

#include <algorithm>

#include "console/glyph.h"

std::string TPresenter::Notice(TSize size) {
  return "blackjack needs a window of at least " + std::to_string(Needed.Columns) + "x" +
         std::to_string(Needed.Rows) + "; this one is " + std::to_string(size.Columns) + "x" +
         std::to_string(size.Rows) + ". Please enlarge it.";
}

void TPresenter::Present(const TWindow& window) {
  const TSize size = terminal_.Size();
  const bool resized = size != shownSize_;
  // Nothing changed, or the window is still too small and the notice stands.
  if (!resized && (noticeShown_ || window.Version() == shownVersion_)) return;

  // Clearing wipes cells that the remembered copy still counts as shown, so a resize also forces a
  // full drawing below.
  if (resized) {
    terminal_.Clear();
    shownSize_ = size;
  }
  if (size.Columns < Needed.Columns || size.Rows < Needed.Rows) {
    ShowNotice(size);
  } else {
    ShowCells(window, resized || noticeShown_);
    noticeShown_ = false;
  }
  terminal_.Flush();
}

void TPresenter::ShowNotice(TSize size) {
  const std::string notice = Notice(size);
  const auto width = static_cast<std::size_t>(std::max(size.Columns, 1));
  std::size_t at = 0;
  for (int row = 1; row <= size.Rows && at < notice.size(); ++row) {
    // Break at the last blank that fits, or inside a word that is longer than a row.
    std::size_t length = std::min(width, notice.size() - at);
    // With an 81-character notice on 80 columns, the search starts at index 80 and finds the blank
    // at 77, so row 1 takes 77 characters. Starting one past the row lets a word that ends exactly
    // at the edge stay whole.
    if (at + length < notice.size()) {
      const auto blank = notice.rfind(' ', at + length);
      if (blank != std::string::npos && blank > at) length = blank - at;
    }
    for (std::size_t i = 0; i < length; ++i) {
      terminal_.Put(static_cast<int>(i) + 1, row, std::string_view(&notice[at + i], 1),
                    StartAttribute);
    }
    at += length;
    while (at < notice.size() && notice[at] == ' ') ++at;
  }
  terminal_.PlaceCursor(1, 1, false);
  shownCursor_ = {};
  noticeShown_ = true;
  shown_.clear();
}

void TPresenter::ShowCells(const TWindow& window, bool everything) {
  const auto cellCount =
      static_cast<std::size_t>(window.Columns()) * static_cast<std::size_t>(window.Rows());
  // The sizes differ after a notice; the fresh copy then says nothing about the terminal, so no
  // cell may be skipped.
  if (shown_.size() != cellCount) {
    shown_.assign(cellCount, TCell{});
    everything = true;
  }
  // A larger model is cut off at the terminal's edge, but the index below still steps by the
  // model's full width.
  const int columns = std::min(window.Columns(), shownSize_.Columns);
  const int rows = std::min(window.Rows(), shownSize_.Rows);
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= columns; ++column) {
      const TCell& cell = window.Cell(column, row);
      TCell& shown =
          shown_[static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(window.Columns()) +
                 static_cast<std::size_t>(column - 1)];
      if (!everything && cell == shown) continue;
      terminal_.Put(column, row, Glyph(cell, utf8_), cell.Attr);
      shown = cell;
    }
  }
  const TCursor cursor{window.CursorColumn(), window.CursorRow(),
                       window.CursorVisible() && window.CursorColumn() <= shownSize_.Columns &&
                           window.CursorRow() <= shownSize_.Rows};
  if (everything || cursor != shownCursor_) {
    terminal_.PlaceCursor(cursor.Column, cursor.Row, cursor.Visible);
    shownCursor_ = cursor;
  }
  shownVersion_ = window.Version();
}
