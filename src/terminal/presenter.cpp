#include "terminal/presenter.h"

#include <algorithm>
#include <cstring>

#include "terminal/glyph.h"

std::string TPresenter::Notice(std::optional<TSize> size) {
  const std::string thisOne =
      size ? "this one is " + std::to_string(size->Columns) + "x" + std::to_string(size->Rows)
           : std::string("this one's size is unknown");
  return "blackjack needs a window of at least " + std::to_string(Needed.Columns) + "x" +
         std::to_string(Needed.Rows) + "; " + thisOne + ". Please enlarge it. Press X to leave.";
}

void TPresenter::Present(const TWindow& window) {
  if (repaintEveryChange_ && window.Version() != shownVersion_) Repaint();
  const TSize size = terminal_.Size();
  const bool sizeKnown = terminal_.SizeKnown();
  const bool resized = size != shownSize_ || sizeKnown != shownSizeKnown_;
  // Nothing changed, or the window is still too small and the notice stands.
  if (!resized && (noticeShown_ || window.Version() == shownVersion_)) return;

  if (resized) {
    terminal_.Clear();
    shownSize_ = size;
    shownSizeKnown_ = sizeKnown;
  }
  if (size.Columns < Needed.Columns || size.Rows < Needed.Rows) {
    ShowNotice(size, sizeKnown);
  } else {
    ShowCells(window, resized || noticeShown_);
    noticeShown_ = false;
  }
  terminal_.Flush();
}

void TPresenter::ShowNotice(TSize size, bool sizeKnown) {
  const std::string notice = Notice(sizeKnown ? std::optional(size) : std::nullopt);
  const auto width = static_cast<std::size_t>(std::max(size.Columns, 1));
  std::size_t at = 0;
  for (int row = 1; row <= size.Rows && at < notice.size(); ++row) {
    // Break at the last blank that fits, or inside a word that is longer than a row.
    std::size_t length = std::min(width, notice.size() - at);
    if (at + length < notice.size()) {
      const auto blank = notice.rfind(' ', at + length);
      if (blank != std::string::npos && blank > at) length = blank - at;
    }
    terminal_.Put(1, row, std::string_view(&notice[at], length), StartAttribute);
    at += length;
    while (at < notice.size() && notice[at] == ' ') ++at;
  }
  terminal_.PlaceCursor(1, 1, false);
  shownCursor_ = {};
  noticeShown_ = true;
  shown_.clear();
}

void TPresenter::ShowCells(const TWindow& window, bool everything) {
  const auto modelColumns = static_cast<std::size_t>(window.Columns());
  const std::size_t cellCount = modelColumns * static_cast<std::size_t>(window.Rows());
  // A window that is not the one shown (its version fell) is drawn whole too.
  if (shown_.size() != cellCount || window.Version() < shownVersion_) {
    shown_.assign(cellCount, TCell{});
    everything = true;
  }
  const int columns = std::min(window.Columns(), shownSize_.Columns);
  const int rows = std::min(window.Rows(), shownSize_.Rows);
  for (int row = 1; row <= rows; ++row) {
    if (everything || window.RowVersion(row) > shownVersion_) {
      ShowRow(window, row, columns, everything);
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

// The changed cells of a row go to the terminal as runs: neighbours in the same colours together.
void TPresenter::ShowRow(const TWindow& window, int row, int columns, bool everything) {
  const TCell* cells = &window.Cell(1, row);
  TCell* shown =
      &shown_[static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(window.Columns())];
  int at = 0;
  bool restCompared = false;  // since the last changed cell
  while (at < columns) {
    if (!everything && cells[at] == shown[at]) {
      // A row of a large window is mostly the same blanks: where the rest of it is unchanged,
      // one comparison of it at the start of an unchanged stretch ends the row.
      const auto rest = static_cast<std::size_t>(columns - at) * sizeof(TCell);
      if (!restCompared && std::memcmp(&cells[at], &shown[at], rest) == 0) break;
      restCompared = true;
      ++at;
      continue;
    }
    restCompared = false;
    const int first = at;
    const std::uint8_t attr = cells[at].Attr;
    run_.clear();
    do {
      AppendGlyph(run_, cells[at], utf8_, oneColumn_);
      shown[at] = cells[at];
      ++at;
    } while (at < columns && cells[at].Attr == attr && (everything || !(cells[at] == shown[at])));
    terminal_.Put(first + 1, row, run_, attr);
  }
}
