#pragma once

#include <string>
#include <vector>

#include "terminal/terminal.h"

// A terminal in memory: a grid of glyphs and attributes, and a count of what was sent to it.
class FakeTerminal : public TTerminal {
 public:
  explicit FakeTerminal(TSize size) { Resize(size); }

  void Resize(TSize size);

  TSize Size() const override { return size_; }
  bool SizeKnown() const override { return sizeKnown; }
  void Clear() override;
  void Put(int column, int row, std::string_view text, std::uint8_t attr) override;
  void PlaceCursor(int column, int row, bool visible) override;
  void Flush() override { ++flushes; }

  std::string Row(int row) const;  // glyphs, trailing blanks removed
  std::uint8_t AttrAt(int column, int row) const;

  bool sizeKnown = true;
  int puts = 0;   // runs handed over
  int cells = 0;  // cells in them
  int flushes = 0;
  int clears = 0;
  int cursorColumn = 0;
  int cursorRow = 0;
  bool cursorVisible = true;

 private:
  void PutCell(int column, int row, std::string_view glyph, std::uint8_t attr);

  TSize size_;
  std::vector<std::string> glyphs_;
  std::vector<std::uint8_t> attrs_;
};
