#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "e2e/vterm_input.h"

struct VTerm;
struct VTermScreen;

// What a person sees of one cell: its text and colours. A blank shows no foreground, so its
// foreground and boldness are no part of its look (unless it is reversed).
struct TLook {
  std::string Text = " ";  // UTF-8; a cell never written is a blank
  int Foreground = -1;     // palette index, -1 for the terminal's default
  int Background = -1;
  bool Bold = false;
  bool Reverse = false;

  bool Blank() const { return Text == " "; }
  friend bool operator==(const TLook& a, const TLook& b) {
    if (a.Text != b.Text || a.Background != b.Background || a.Reverse != b.Reverse) return false;
    if (a.Blank() && !a.Reverse) return true;
    return a.Foreground == b.Foreground && a.Bold == b.Bold;
  }
};

// A whole screen as seen: its looks row after row, and the cursor.
struct TScreenLooks {
  int Columns = 0;
  int Rows = 0;
  std::vector<TLook> Cells;
  int CursorColumn = 1;  // 1-based
  int CursorRow = 1;
  bool CursorVisible = true;

  const TLook& At(int column, int row) const {
    return Cells[static_cast<std::size_t>((row - 1) * Columns + column - 1)];
  }
  // Cells and, where it is shown, the cursor.
  bool SameAs(const TScreenLooks& other) const;
};

// An xterm-compatible terminal in memory (libvterm, as the end-to-end tests read the game), fed
// bytes and read back as looks.
class TVtermScreen {
 public:
  TVtermScreen(int columns, int rows);
  ~TVtermScreen();
  TVtermScreen(const TVtermScreen&) = delete;
  TVtermScreen& operator=(const TVtermScreen&) = delete;

  void Feed(std::string_view bytes);
  TScreenLooks Looks() const;

 private:
  static int TakeProperty(int property, void* value, void* self);

  VTerm* vterm_ = nullptr;
  TVtermInput input_;
  VTermScreen* screen_ = nullptr;
  int columns_;
  int rows_;
  bool cursorVisible_ = true;
};
