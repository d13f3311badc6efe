/*
 * Searches for a cheap byte string that redraws one screen as another, by dynamic programming over
 * the cursor's place, the pen and whether a character was just written. The constructor gathers
 * the pens and the changes between them. SolveRow then goes down the rows, turning the costs at
 * the end of one changed row into those of the next, while FromCell extends a reached state to the
 * right. An improvement leaves a node that points to its parent, and Run follows the cheapest
 * chain back to join the bytes. The terminal state is read first and overwritten last, so calls
 * must follow the order of sending.
 */
#include "fewest_bytes.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

// The cost of a state that nothing has reached; the loops skip such entries before adding to them.
constexpr int Infinite = INT_MAX / 4;
// The longest cursor move that a search needs to weigh (an absolute one on a large screen).
constexpr int LongestMove = 12;

// A count of 1 is the default and is left out: 1 gives \033[C, 12 gives \033[12C.
std::string Csi(int n, char final) {
  std::string bytes = "\033[";
  if (n != 1) bytes += std::to_string(n);
  return bytes += final;
}

// Negative means the default colour, 0 to 15 have short codes and the rest take the 256-colour
// form: 3 gives 33, 12 gives 94, 200 gives 38;5;200.
std::string ForegroundParameter(int colour) {
  if (colour < 0) return "39";
  if (colour < 8) return std::string("3") += std::to_string(colour);
  if (colour < 16) return std::string("9") += std::to_string(colour - 8);
  return std::string("38;5;") += std::to_string(colour);
}

// The same split with background codes: 12 gives 104, 200 gives 48;5;200.
std::string BackgroundParameter(int colour) {
  if (colour < 0) return "49";
  if (colour < 8) return std::string("4") += std::to_string(colour);
  if (colour < 16) return std::string("10") += std::to_string(colour - 8);
  return std::string("48;5;") += std::to_string(colour);
}

// A reset may start with an empty parameter, which means 0.
std::string Sequence(const std::vector<std::string>& parameters) {
  std::string bytes = "\033[";
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (i > 0) bytes += ';';
    bytes += parameters[i];
  }
  return bytes + "m";
}

// A cursor position on the screen; Phantom: just past the last column, before the wrap.
struct TPlace {
  int Row = 1;
  int Column = 1;
  bool Phantom = false;
};

// Horizontal moves along a row, to column `to`. From the phantom place only the absolute ones.
std::string Horizontal(const TPlace& from, int to) {
  // A phantom cursor needs a move even to its own column, or the next character would wrap.
  if (!from.Phantom && from.Column == to) return "";
  std::string best = Csi(to, 'G');
  const auto consider = [&best](std::string candidate) {
    if (candidate.size() < best.size()) best = std::move(candidate);
  };
  if (to == 1) consider("\r");
  // For column 1 this asks for a move by 0, but the bare CR above is shorter and stays the best.
  consider(std::string("\r") += Csi(to - 1, 'C'));
  if (!from.Phantom) {
    if (to > from.Column) consider(Csi(to - from.Column, 'C'));
    if (to < from.Column) {
      const int n = from.Column - to;
      consider(Csi(n, 'D'));
      // Three backspaces beat the four bytes of \033[3D; from four on they save nothing.
      if (n <= 3) consider(std::string(static_cast<std::size_t>(n), '\b'));
    }
  }
  return best;
}

std::string Vertical(int from, int to) {
  if (from == to) return "";
  std::string best = Csi(to, 'd');
  const auto consider = [&best](std::string candidate) {
    if (candidate.size() < best.size()) best = std::move(candidate);
  };
  if (to > from) {
    consider(Csi(to - from, 'B'));
    if (to - from <= 3) consider(std::string(static_cast<std::size_t>(to - from), '\n'));
  } else {
    consider(Csi(from - to, 'A'));
  }
  return best;
}

std::string Move(const TPlace& from, int row, int column) {
  if (from.Row == row && from.Column == column && !from.Phantom) return "";
  std::string absolute = "\033[";
  // The row may go only when the column goes too: 1,1 gives \033[H, 5,1 gives \033[5H and 1,7
  // gives \033[1;7H.
  if (row != 1 || column != 1) absolute += std::to_string(row);
  if (column != 1) (absolute += ';') += std::to_string(column);
  absolute += "H";
  // The horizontal part first: CR or CHA also ends a pending wrap.
  std::string relative = Horizontal(from, column) + Vertical(from.Row, row);
  return relative.size() < absolute.size() ? relative : absolute;
}

// One entry of the search: the cost so far and the node that says how it was reached.
struct TEntry {
  int Cost = Infinite;
  int Node = -1;
};

// Paths share their beginnings through Parent, an index because nodes_ may reallocate as it grows;
// -1 ends the chain.
struct TNode {
  int Parent = -1;
  std::string Bytes;
};

class TSearch {
 public:
  TSearch(const TScreenLooks& from, const TScreenLooks& to, const TTerminalState& state)
      : from_(from), to_(to), columns_(to.Columns) {
    // The terminal's present pen must come first: the start state below is filed under pen 0.
    pens_.push_back(state.Pen);
    for (const TLook& look : to.Cells)
      AddPen({look.Foreground, look.Background, look.Bold, look.Reverse});
    sgr_.resize(pens_.size() * pens_.size());
    for (std::size_t a = 0; a < pens_.size(); ++a) {
      for (std::size_t b = 0; b < pens_.size(); ++b) {
        sgr_[a * pens_.size() + b] = SgrBytes(pens_[a], pens_[b]);
      }
    }
    ends_.assign(pens_.size() * static_cast<std::size_t>(columns_ + 1), TEntry{});
    endRow_ = state.Row;
    // The start: pen 0 at the state's place, in the slot of its column.
    const int slot = state.Phantom ? columns_ + 1 : state.Column;
    ends_[EndIndex(0, slot)] = {0, AddNode(-1, "")};
  }

  std::string Run(TTerminalState& state);

 private:
  void AddPen(const TPen& pen) {
    // Duplicates are dropped because the table of changes grows with the square of the number of
    // pens.
    if (std::find(pens_.begin(), pens_.end(), pen) == pens_.end()) pens_.push_back(pen);
  }
  int AddNode(int parent, std::string bytes) {
    nodes_.push_back({parent, std::move(bytes)});
    return static_cast<int>(nodes_.size()) - 1;
  }
  std::size_t PenCount() const { return pens_.size(); }
  const std::string& Sgr(std::size_t a, std::size_t b) const { return sgr_[a * PenCount() + b]; }
  // Slots 1..columns: the cursor on that column; columns + 1: the phantom place.
  std::size_t EndIndex(std::size_t pen, int slot) const {
    // With 80 columns a pen takes 81 slots, so pen 2 at column 1 has index 162.
    return pen * static_cast<std::size_t>(columns_ + 1) + static_cast<std::size_t>(slot - 1);
  }
  std::size_t RowIndex(int column, std::size_t pen, int repeat) const {
    // Repeat is 1 when the cell to the left was just written, so that REP would copy it. With 3
    // pens, column 2, pen 1, repeat 1 gives (3 + 1) * 2 + 1 = 9.
    return (static_cast<std::size_t>(column - 1) * PenCount() + pen) * 2 +
           static_cast<std::size_t>(repeat);
  }
  TLook Written(const std::string& text, std::size_t pen) const {
    const TPen& p = pens_[pen];
    return {text, p.Foreground, p.Background, p.Bold, p.Reverse};
  }
  bool Erases(std::size_t pen, const TLook& target) const {
    const TPen& p = pens_[pen];
    // An erased cell takes the pen's background, so that must match; foreground and bold don't
    // show on a blank.
    return !p.Reverse && target.Blank() && !target.Reverse && target.Background == p.Background;
  }
  void Offer(TEntry& entry, int cost, int parent, const std::string& bytes) {
    // On a tie the earlier path stays, and no node is added for an offer that loses.
    if (cost >= entry.Cost) return;
    entry = {cost, AddNode(parent, bytes)};
  }
  void SolveRow(int row);
  void FromCell(int row, int column, std::size_t pen, int repeat, std::vector<TEntry>& cells,
                std::vector<TEntry>& ends);

  const TScreenLooks& from_;
  const TScreenLooks& to_;
  int columns_;
  std::vector<TPen> pens_;
  std::vector<std::string> sgr_;
  std::vector<TNode> nodes_;
  std::vector<TEntry> ends_;  // the row ends: pen and slot
  int endRow_;
  std::vector<bool> correct_;
  std::vector<int> nextWrong_;  // the first cell from each column on that is not yet right
};

void TSearch::SolveRow(int row) {
  correct_.assign(static_cast<std::size_t>(columns_) + 2, true);
  // Index columns + 1 is a sentinel meaning that nothing is wrong from there on. With 10 columns
  // and wrong cells 3 and 7, entry 4 holds 7 and entry 8 holds 11.
  nextWrong_.assign(static_cast<std::size_t>(columns_) + 2, columns_ + 1);
  for (int column = columns_; column >= 1; --column) {
    const auto at = static_cast<std::size_t>(column);
    correct_[at] = from_.At(column, row) == to_.At(column, row);
    nextWrong_[at] = correct_[at] ? nextWrong_[at + 1] : column;
  }
  const int firstWrong = nextWrong_[1];
  // A row that is already right costs nothing: the end states and endRow_ stay those of the last
  // changed row, and the next move starts there.
  if (firstWrong > columns_) return;
  std::vector<TEntry> cells(static_cast<std::size_t>(columns_ + 1) * PenCount() * 2);
  for (std::size_t pen = 0; pen < PenCount(); ++pen) {
    for (int slot = 1; slot <= columns_ + 1; ++slot) {
      const TEntry& end = ends_[EndIndex(pen, slot)];
      if (end.Cost >= Infinite) continue;
      const TPlace place{endRow_, std::min(slot, columns_), slot > columns_};
      // Rewriting more right cells than the longest move costs never pays.
      for (int column = std::max(1, firstWrong - LongestMove); column <= firstWrong; ++column) {
        const std::string move = Move(place, row, column);
        Offer(cells[RowIndex(column, pen, 0)], end.Cost + static_cast<int>(move.size()), end.Node,
              move);
      }
    }
  }
  std::vector<TEntry> ends(ends_.size());
  // Left to right, because offers from a cell go to a later column or to the row's end; a cell's
  // cost is therefore final when it is read.
  for (int column = 1; column <= columns_; ++column) {
    for (std::size_t pen = 0; pen < PenCount(); ++pen) {
      for (int repeat = 0; repeat < 2; ++repeat) {
        FromCell(row, column, pen, repeat, cells, ends);
      }
    }
  }
  // States from before this row are dropped, so a path survives only if it has put the row right.
  ends_ = std::move(ends);
  endRow_ = row;
}

void TSearch::FromCell(int row, int column, std::size_t pen, int repeat, std::vector<TEntry>& cells,
                       std::vector<TEntry>& ends) {
  const TEntry here = cells[RowIndex(column, pen, repeat)];
  if (here.Cost >= Infinite) return;
  const auto place = [&](int at, std::size_t p, int r) -> TEntry& {
    // Writing the last column leaves the cursor in the phantom place, which is a row end and not
    // another cell.
    if (at > columns_) return ends[EndIndex(p, columns_ + 1)];
    return cells[RowIndex(at, p, r)];
  };
  const auto correct = [this](int at) { return correct_[static_cast<std::size_t>(at)]; };
  const auto nextWrong = [this](int at) { return nextWrong_[static_cast<std::size_t>(at)]; };
  const TLook& target = to_.At(column, row);
  // Write this cell: in its own pen, or in this one where a blank looks the same.
  for (std::size_t next = 0; next < PenCount(); ++next) {
    if (!(Written(target.Text, next) == target)) continue;
    // The cost counts bytes, not columns, so a character of three UTF-8 bytes costs 3 besides the
    // pen change.
    const std::string bytes = Sgr(pen, next) + target.Text;
    Offer(place(column + 1, next, 1), here.Cost + static_cast<int>(bytes.size()), here.Node, bytes);
  }
  // Repeat the character just written. libvterm 0.1.4 misplaces the character after a REP that
  // ends next to the last column, so a repeat stops short of both.
  if (repeat == 1 && column > 1) {
    // REP copies the character in the current pen, so the run goes on only while the target cells
    // look exactly like that. For a one-byte character it starts to save at 5 cells, where \033[5b
    // takes 4 bytes.
    const TLook repeated = Written(to_.At(column - 1, row).Text, pen);
    for (int n = 1; column + n - 1 <= columns_ - 2 && to_.At(column + n - 1, row) == repeated;
         ++n) {
      const std::string bytes = Csi(n, 'b');
      Offer(place(column + n, pen, 1), here.Cost + static_cast<int>(bytes.size()), here.Node,
            bytes);
    }
  }
  // Erase from here (ECH, or EL to the row's end), then move on past the erased cells.
  for (std::size_t next = 0; next < PenCount(); ++next) {
    if (!Erases(next, target)) continue;
    const std::string& sgr = Sgr(pen, next);
    int run = 0;
    while (column + run <= columns_ && Erases(next, to_.At(column + run, row))) ++run;
    if (column + run > columns_) {
      // EL leaves the cursor where it was, so the row ends in this column's slot; the 3 is the
      // length of \033[K.
      Offer(ends[EndIndex(next, column)], here.Cost + static_cast<int>(sgr.size()) + 3, here.Node,
            sgr + "\033[K");
    }
    for (int n = 1; n <= run; ++n) {
      // Erasing past the last wrong cell pays only at the run's end.
      if (n < run && correct(column + n - 1)) continue;
      const std::string erase = sgr + Csi(n, 'X');
      const int cost = here.Cost + static_cast<int>(erase.size());
      const int wrong = nextWrong(column + n);
      if (wrong > columns_) Offer(ends[EndIndex(next, column)], cost, here.Node, erase);
      // ECH doesn't move the cursor, so the move starts from the erase's first column. It may land
      // up to LongestMove cells before the next wrong one, and with repeat 0, as nothing was just
      // written there.
      for (int to = std::max(column + n, wrong - LongestMove); to <= std::min(wrong, columns_);
           ++to) {
        const std::string move = Move({row, column, false}, row, to);
        Offer(cells[RowIndex(to, next, 0)], cost + static_cast<int>(move.size()), here.Node,
              erase + move);
      }
    }
  }
  // Move on over cells that are already right, or end the row here.
  if (!correct(column)) return;
  const int wrong = nextWrong(column);
  if (wrong > columns_) Offer(ends[EndIndex(pen, column)], here.Cost, here.Node, "");
  // From column 5 with the next wrong cell at 40, the landing places are 28 to 40.
  for (int to = std::max(column + 1, wrong - LongestMove); to <= std::min(wrong, columns_); ++to) {
    const std::string move = Move({row, column, false}, row, to);
    Offer(cells[RowIndex(to, pen, 0)], here.Cost + static_cast<int>(move.size()), here.Node, move);
  }
}

std::string TSearch::Run(TTerminalState& state) {
  const bool wasVisible = state.CursorVisible;
  for (int row = 1; row <= to_.Rows; ++row) SolveRow(row);
  TEntry best;
  std::string tail;
  TPlace bestPlace;
  std::size_t bestPen = 0;
  for (std::size_t pen = 0; pen < PenCount(); ++pen) {
    for (int slot = 1; slot <= columns_ + 1; ++slot) {
      const TEntry& end = ends_[EndIndex(pen, slot)];
      if (end.Cost >= Infinite) continue;
      const TPlace place{endRow_, std::min(slot, columns_), slot > columns_};
      std::string bytes;
      if (to_.CursorVisible) {
        // With the cursor hidden its place doesn't matter, so no closing move is paid for.
        bytes = Move(place, to_.CursorRow, to_.CursorColumn) + (wasVisible ? "" : "\033[?25h");
      }
      if (end.Cost + static_cast<int>(bytes.size()) < best.Cost) {
        best = {end.Cost + static_cast<int>(bytes.size()), end.Node};
        tail = bytes;
        bestPlace = to_.CursorVisible ? TPlace{to_.CursorRow, to_.CursorColumn, false} : place;
        bestPen = pen;
      }
    }
  }
  // Pointers into nodes_ hold here because no node is added after this point.
  std::vector<const std::string*> parts;
  for (int node = best.Node; node >= 0; node = nodes_[static_cast<std::size_t>(node)].Parent) {
    parts.push_back(&nodes_[static_cast<std::size_t>(node)].Bytes);
  }
  // Hiding goes before the drawing and costs the same on any path, so the comparison above leaves
  // it out.
  std::string bytes = wasVisible && !to_.CursorVisible ? "\033[?25l" : "";
  for (std::size_t i = parts.size(); i-- > 0;) bytes += *parts[i];  // gathered last first
  bytes += tail;
  state.Pen = pens_[bestPen];
  state.Row = bestPlace.Row;
  state.Column = bestPlace.Column;
  state.Phantom = bestPlace.Phantom;
  state.CursorVisible = to_.CursorVisible;
  return bytes;
}

}  // namespace

std::string SgrBytes(const TPen& from, const TPen& to) {
  // Without this, the empty list of changes would become \033[m, which is a reset.
  if (from == to) return "";
  std::vector<std::string> changes;
  if (from.Foreground != to.Foreground) changes.emplace_back(ForegroundParameter(to.Foreground));
  if (from.Background != to.Background) changes.emplace_back(BackgroundParameter(to.Background));
  if (from.Bold != to.Bold) changes.emplace_back(to.Bold ? "1" : "22");
  if (from.Reverse != to.Reverse) changes.emplace_back(to.Reverse ? "7" : "27");
  // After a reset only what differs from the defaults is named. From bold red to plain green,
  // \033[;32m has 6 bytes against 8 for \033[32;22m, so the reset wins.
  std::vector<std::string> reset = {""};
  if (to.Foreground >= 0) reset.emplace_back(ForegroundParameter(to.Foreground));
  if (to.Background >= 0) reset.emplace_back(BackgroundParameter(to.Background));
  if (to.Bold) reset.emplace_back("1");
  if (to.Reverse) reset.emplace_back("7");
  if (reset.size() == 1) reset.clear();
  const std::string relative = Sequence(changes);
  const std::string fromReset = Sequence(reset);
  return relative.size() <= fromReset.size() ? relative : fromReset;
}

std::string FewestBytes(const TScreenLooks& from, const TScreenLooks& to, TTerminalState& state) {
  // The search keeps references to both screens, and its constructor must read state before Run
  // overwrites it.
  TSearch search(from, to, state);
  return search.Run(state);
}
