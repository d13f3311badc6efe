#pragma once

#include <cstdint>
#include <string_view>

struct TSize {
  int Columns = 0;
  int Rows = 0;
  friend bool operator==(const TSize&, const TSize&) = default;
};

// What the presenter needs of a real terminal: in the game a platform's back end (back_end.h), in
// tests a fake. Positions count from 1 at the top left.
class TTerminal {
 public:
  virtual ~TTerminal() = default;
  virtual TSize Size() const = 0;
  // Whether the terminal reported its size; where it reported none (0x0), Size is a guess.
  virtual bool SizeKnown() const = 0;
  // Blanks the whole terminal, and makes the next Flush redraw everything.
  virtual void Clear() = 0;
  // A run of glyphs from column onwards along the row, all in attr (a PC attribute byte): text is
  // printable, and each of its characters takes one column.
  virtual void Put(int column, int row, std::string_view text, std::uint8_t attr) = 0;
  virtual void PlaceCursor(int column, int row, bool visible) = 0;
  virtual void Flush() = 0;
};
