#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/window.h"
#include "terminal/glyph.h"
#include "terminal/terminal.h"

// Shows a window model on a terminal: only the cells that changed since the last Present are
// sent, a run of neighbours in the same colours at a time, and nothing at all when nothing
// changed; only the rows that the window marks as changed are looked at. The model stands at the
// top left of a larger terminal. A terminal smaller than the screens need shows a notice in its
// place until it is large enough again.
class TPresenter {
 public:
  static constexpr TSize Needed = {78, 28};

  TPresenter(TTerminal& terminal, bool utf8, TOneColumn oneColumn = InOneColumnTable)
      : terminal_(terminal), utf8_(utf8), oneColumn_(oneColumn) {}

  void Present(const TWindow& window);
  // The terminal's content is unknown (a resize, a return from suspension): draw it all anew.
  void Repaint() { shownSize_ = NotDrawn; }
  // Every change is drawn as a whole new screen: the measuring baseline of what drawing only the
  // changed cells saves. The game itself never asks for it.
  void RepaintEveryChange() { repaintEveryChange_ = true; }
  // Whether the last Present showed the notice in place of the window.
  bool NoticeShown() const { return noticeShown_; }

  // The notice for a terminal of that size, or of a size it did not report.
  static std::string Notice(std::optional<TSize> size);

 private:
  void ShowNotice(TSize size, bool sizeKnown);
  void ShowCells(const TWindow& window, bool everything);
  void ShowRow(const TWindow& window, int row, int columns, bool everything);

  TTerminal& terminal_;
  bool utf8_;
  TOneColumn oneColumn_;
  // No terminal has this size, not even one that reports none (0x0).
  static constexpr TSize NotDrawn = {-1, -1};
  TSize shownSize_ = NotDrawn;  // the terminal's size when it was last drawn
  bool shownSizeKnown_ = true;  // and whether it had reported that size
  bool noticeShown_ = false;
  bool repaintEveryChange_ = false;
  std::uint64_t shownVersion_ = 0;
  std::vector<TCell> shown_;
  std::string run_;  // the glyphs of one run, kept to reuse its memory
  struct TCursor {
    int Column = 0, Row = 0;
    bool Visible = false;
    friend bool operator==(const TCursor&, const TCursor&) = default;
  } shownCursor_;
};
