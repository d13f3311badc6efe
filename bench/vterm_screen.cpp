/*
 * Feeds bytes to a libvterm terminal and copies its cells and cursor into a TScreenLooks that can
 * be compared later. Cursor visibility comes through a callback during feeding, while cells and
 * cursor position are read when Looks is called.
 */
#include "vterm_screen.h"

#include <vterm.h>

#include "e2e/vterm_cell.h"

// A hidden cursor may stand anywhere: positions 3 and 7 still match if both are hidden.
bool TScreenLooks::SameAs(const TScreenLooks& other) const {
  if (Columns != other.Columns || Rows != other.Rows || Cells != other.Cells) return false;
  if (CursorVisible != other.CursorVisible) return false;
  return !CursorVisible || (CursorColumn == other.CursorColumn && CursorRow == other.CursorRow);
}

TVtermScreen::TVtermScreen(int columns, int rows)
    : vterm_(vterm_new(rows, columns)), input_(vterm_), columns_(columns), rows_(rows) {
  vterm_set_utf8(vterm_, 1);
  screen_ = vterm_obtain_screen(vterm_);
  vterm_screen_enable_altscreen(screen_, 1);
  // libvterm keeps the pointer, so the table must outlive the constructor; the instance travels
  // separately as user data.
  static VTermScreenCallbacks callbacks{};
  callbacks.settermprop = [](VTermProp property, VTermValue* value, void* self) {
    return TakeProperty(property, value, self);
  };
  vterm_screen_set_callbacks(screen_, &callbacks, this);
  // Comes after the callbacks are set, so that properties set by the reset reach TakeProperty.
  vterm_screen_reset(screen_, 1);
}

TVtermScreen::~TVtermScreen() {
  vterm_free(vterm_);
}

int TVtermScreen::TakeProperty(int property, void* value, void* self) {
  if (property == VTERM_PROP_CURSORVISIBLE) {
    static_cast<TVtermScreen*>(self)->cursorVisible_ = static_cast<VTermValue*>(value)->boolean;
  }
  return 1;
}

void TVtermScreen::Feed(std::string_view bytes) {
  input_.Write(bytes);
  vterm_screen_flush_damage(screen_);
}

TScreenLooks TVtermScreen::Looks() const {
  TScreenLooks looks{columns_, rows_, {}, 1, 1, cursorVisible_};
  looks.Cells.reserve(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
  for (int row = 1; row <= rows_; ++row) {
    for (int column = 1; column <= columns_; ++column) {
      const TVtermCell cell = ReadVtermCell(screen_, column, row);
      looks.Cells.push_back({cell.Text, cell.Foreground, cell.Background, cell.Bold, cell.Reverse});
    }
  }
  VTermPos cursor{};
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &cursor);
  // libvterm counts from 0, the looks from 1.
  looks.CursorColumn = cursor.col + 1;
  looks.CursorRow = cursor.row + 1;
  return looks;
}
