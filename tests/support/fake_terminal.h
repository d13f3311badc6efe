#pragma once

#include <string>
#include <vector>

#include "terminal/terminal.h"

// A terminal in memory: a grid of glyphs and attributes, and a count of what was sent to it.
class TFakeTerminal : public TTerminal {
 public:
  explicit TFakeTerminal(TSize size) { Resize(size); }

  void Resize(TSize size);

  TSize Size() const override { return size_; }
  bool SizeKnown() const override { return ReportsSize; }
  void Clear() override;
  void Put(int column, int row, std::string_view text, std::uint8_t attr) override;
  void PlaceCursor(int column, int row, bool visible) override;
  void Flush() override { ++Flushes; }

  std::string Row(int row) const;  // glyphs, trailing blanks removed
  std::uint8_t AttrAt(int column, int row) const;

  bool ReportsSize = true;
  int Puts = 0;   // runs handed over
  int Cells = 0;  // cells in them
  int Flushes = 0;
  int Clears = 0;
  int CursorColumn = 0;
  int CursorRow = 0;
  bool CursorVisible = true;

 private:
  void PutCell(int column, int row, std::string_view glyph, std::uint8_t attr);

  TSize size_;
  std::vector<std::string> glyphs_;
  std::vector<std::uint8_t> attrs_;
};
