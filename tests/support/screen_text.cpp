/*
 * Reads a window cell by cell into rows of strings. The views of text, text colours and
 * backgrounds share Rows and differ only in the function that turns a cell into text.
 */
#include "support/screen_text.h"

#include <functional>

namespace {

TRect Clip(const TWindow& window, TRect rect) {
  // Columns count from 1, hence the + 1: from column 70 of 78, 9 are left. A size other than 0 is
  // kept as given.
  if (rect.Width == 0) rect.Width = window.Columns() - rect.Column + 1;
  if (rect.Height == 0) rect.Height = window.Rows() - rect.Row + 1;
  return rect;
}

std::vector<std::string> Rows(const TWindow& window, TRect rect,
                              const std::function<std::string(const TCell&)>& show) {
  rect = Clip(window, rect);
  std::vector<std::string> rows;
  for (int row = rect.Row; row < rect.Row + rect.Height; ++row) {
    std::string text;
    for (int column = rect.Column; column < rect.Column + rect.Width; ++column) {
      text += show(window.Cell(column, row));
    }
    rows.push_back(text);
  }
  return rows;
}

}  // namespace

char ColourLetter(int colour) {
  // The mask keeps the index within the 16 letters; from 8 on they are capitals, so 12 gives R.
  return "kbgcrmywKBGCRMYW"[colour & 0x0F];
}

std::vector<std::string> TextRows(const TWindow& window, TRect rect) {
  return Rows(window, rect, [](const TCell& cell) { return std::string(cell.Text()); });
}

std::vector<std::string> TextColourRows(const TWindow& window, TRect rect) {
  return Rows(window, rect, [](const TCell& cell) {
    return std::string(1, ColourLetter(TextColourOf(cell.Attr)));
  });
}

std::vector<std::string> BackgroundRows(const TWindow& window, TRect rect) {
  return Rows(window, rect, [](const TCell& cell) {
    return std::string(1, ColourLetter(BackgroundOf(cell.Attr)));
  });
}

std::string RowText(const TWindow& window, int row) {
  // Width 0 takes the row to its right edge, and height 1 makes it the only element.
  std::string text = TextRows(window, {1, row, 0, 1})[0];
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}
