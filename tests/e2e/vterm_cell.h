#pragma once

#include <string>

struct VTermScreen;

// One cell of a libvterm screen: its text and colours.
struct TVtermCell {
  std::string Text;     // UTF-8; a cell never written is a blank
  int Foreground = -1;  // palette index, -1 for the terminal's default, -2 for an RGB colour
  int Background = -1;
  bool Bold = false;
  bool Reverse = false;
};

// The cell at a 1-based column and row.
TVtermCell ReadVtermCell(VTermScreen* screen, int column, int row);
