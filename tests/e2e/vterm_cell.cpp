/*
 * Reads one cell from libvterm's screen and turns its code points, colours and attributes into
 * plain values that tests can compare.
 */
#include "e2e/vterm_cell.h"

#include <vterm.h>

#include "console/utf8.h"

namespace {

int PaletteIndex(const VTermColor& colour, bool foreground) {
  // Tested first, because a default colour also carries an indexed or RGB type.
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour)) {
    return -1;
  }
  if (VTERM_COLOR_IS_INDEXED(&colour)) return colour.indexed.idx;
  return -2;  // an RGB colour: never sent by the game
}

}  // namespace

TVtermCell ReadVtermCell(VTermScreen* screen, int column, int row) {
  VTermScreenCell cell{};
  // libvterm counts from 0, row first: column 7, row 18 is {17, 6}.
  vterm_screen_get_cell(screen, VTermPos{row - 1, column - 1}, &cell);
  TVtermCell result;
  for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
    AppendUtf8(result.Text, cell.chars[i]);
  }
  if (result.Text.empty()) result.Text.push_back(' ');
  result.Foreground = PaletteIndex(cell.fg, true);
  result.Background = PaletteIndex(cell.bg, false);
  result.Bold = cell.attrs.bold != 0;
  result.Reverse = cell.attrs.reverse != 0;
  return result;
}
