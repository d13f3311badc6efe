// The window model fed arbitrary writes, moves, colours and sizes, beside a plain reference of
// the console's rules: text goes on at the next row's left edge past the right one, a line feed
// below the bottom row scrolls the window up, clearing blanks in the current colours. After every
// step the two hold the same cells, cursor and colours, and every visible change has raised the
// version.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "console/window.h"
#include "fuzz_input.h"

namespace {

struct TRefCell {
  std::string Text = " ";
  std::uint8_t Attr = StartAttribute;
  friend bool operator==(const TRefCell&, const TRefCell&) = default;
};

// Length of the well-formed UTF-8 character at the start of text, or 0: its code point must need
// that many bytes, and be neither a surrogate nor above U+10FFFF. Worked out from the code point,
// apart from the window's decoder and its table of lead bytes (console/utf8.cpp), so that the
// fuzzer checks that table too: a reference that called the same decoder would share its faults.
std::size_t CharacterLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  char32_t code = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    code = lead & 0x1Fu;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    code = lead & 0x0Fu;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    code = lead & 0x07u;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte & 0x3Fu);
  }
  const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < least[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
  return length;
}

class TReference {
 public:
  TReference(int columns, int rows)
      : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns * rows)) {}

  void Write(std::string_view text) {
    while (!text.empty()) {
      const std::size_t length = CharacterLength(text);
      if (length > 0) {
        Put(text.substr(0, length));
        text.remove_prefix(length);
        continue;
      }
      const char byte = text[0];
      text.remove_prefix(1);
      if (byte == '\r') {
        column_ = 1;
      } else if (byte == '\n') {
        LineFeed();
      } else if (byte == '\b') {
        column_ = std::max(column_ - 1, 1);
      } else if (byte != '\a') {
        Put(std::string(1, byte));
      }
    }
  }
  void Move(int column, int row) {
    if (column < 1 || row < 1 || column > columns_ || row > rows_) return;
    column_ = column;
    row_ = row;
  }
  void ClearScreen() {
    Blank(0, cells_.size());
    column_ = row_ = 1;
  }
  void ClearToEndOfLine() { Blank(At(column_, row_), At(1, row_ + 1)); }
  void EraseBack() {
    if (column_ > 1) {
      --column_;
    } else if (row_ > 1) {
      --row_;
      column_ = columns_;
    } else {
      return;
    }
    Blank(At(column_, row_), At(column_, row_) + 1);
  }

  std::uint8_t Attr = StartAttribute;
  bool Visible = true;

  bool Matches(const TWindow& window) const {
    if (window.CursorColumn() != column_ || window.CursorRow() != row_ ||
        window.CursorVisible() != Visible || window.Attribute() != Attr) {
      return false;
    }
    for (int row = 1; row <= rows_; ++row) {
      for (int column = 1; column <= columns_; ++column) {
        const TCell& cell = window.Cell(column, row);
        if (TRefCell{std::string(cell.Text()), cell.Attr} != cells_[At(column, row)]) return false;
      }
    }
    return true;
  }

 private:
  std::size_t At(int column, int row) const {
    return static_cast<std::size_t>((row - 1) * columns_ + column - 1);
  }
  void Put(std::string_view text) {
    cells_[At(column_, row_)] = {std::string(text), Attr};
    if (++column_ <= columns_) return;
    column_ = 1;
    LineFeed();
  }
  void LineFeed() {
    if (++row_ <= rows_) return;
    row_ = rows_;
    cells_.erase(cells_.begin(), cells_.begin() + columns_);
    cells_.resize(cells_.size() + static_cast<std::size_t>(columns_), TRefCell{" ", Attr});
  }
  void Blank(std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) cells_[i] = {" ", Attr};
  }

  int columns_;
  int rows_;
  std::vector<TRefCell> cells_;
  int column_ = 1;
  int row_ = 1;
};

// What a viewer of the window can see, to tell whether a step changed anything.
struct TView {
  std::vector<TCell> Cells;
  int Column, Row;
  bool Visible;
  friend bool operator==(const TView&, const TView&) = default;
};

TView ViewOf(const TWindow& window) {
  TView view{{}, window.CursorColumn(), window.CursorRow(), window.CursorVisible()};
  for (int row = 1; row <= window.Rows(); ++row) {
    for (int column = 1; column <= window.Columns(); ++column) {
      view.Cells.push_back(window.Cell(column, row));
    }
  }
  return view;
}

// Whether every row whose cells differ from before has a row version above the one shown before.
bool RowsChangedAbove(const TWindow& window, const TView& before, const TView& after,
                      std::uint64_t version) {
  const auto columns = static_cast<std::ptrdiff_t>(window.Columns());
  for (int row = 1; row <= window.Rows(); ++row) {
    const auto first = (row - 1) * columns;
    const bool same =
        std::equal(before.Cells.begin() + first, before.Cells.begin() + first + columns,
                   after.Cells.begin() + first);
    if (!same && window.RowVersion(row) <= version) return false;
  }
  return true;
}

// The steps an input can take, by its next byte: each does the same to the window and to the
// reference.
using TStep = void (*)(TFuzzInput& input, TWindow& window, TReference& reference);

void WriteTextStep(TFuzzInput& input, TWindow& window, TReference& reference) {
  const std::string_view text = input.Bytes(input.Byte() % 32);
  window.WriteText(text);
  reference.Write(text);
}

void WriteByteStep(TFuzzInput& input, TWindow& window, TReference& reference) {
  const char byte = static_cast<char>(input.Byte());
  window.WriteText(byte);
  reference.Write(std::string_view(&byte, 1));
}

void WriteNumberStep(TFuzzInput& input, TWindow& window, TReference& reference) {
  const std::int32_t number = input.Int32();
  window.WriteText(number);
  reference.Write(std::to_string(number));
}

void WriteLineStep(TFuzzInput& input, TWindow& window, TReference& reference) {
  const std::string_view text = input.Bytes(input.Byte() % 32);
  window.WriteLine(text);
  reference.Write(std::string(text) + "\r\n");
}

void MoveStep(TFuzzInput& input, TWindow& window, TReference& reference) {
  const std::uint8_t column = input.Byte();
  const std::uint8_t row = input.Byte();
  window.MoveCursor(column, row);
  reference.Move(column, row);
}

void TextColourStep(TFuzzInput& input, TWindow& window, TReference& reference) {
  const std::uint8_t colour = input.Byte();
  window.SetTextColour(colour);
  reference.Attr = static_cast<std::uint8_t>((reference.Attr & 0x70) | (colour & 0x8F));
}

void BackgroundStep(TFuzzInput& input, TWindow& window, TReference& reference) {
  const std::uint8_t colour = input.Byte();
  window.SetBackgroundColour(colour);
  reference.Attr = static_cast<std::uint8_t>((reference.Attr & 0x8F) | (colour % 8) << 4);
}

void ClearScreenStep(TFuzzInput&, TWindow& window, TReference& reference) {
  window.ClearScreen();
  reference.ClearScreen();
}

void ClearLineStep(TFuzzInput&, TWindow& window, TReference& reference) {
  window.ClearToEndOfLine();
  reference.ClearToEndOfLine();
}

void HideCursorStep(TFuzzInput&, TWindow& window, TReference& reference) {
  window.HideCursor();
  reference.Visible = false;
}

void EraseBackStep(TFuzzInput&, TWindow& window, TReference& reference) {
  window.EraseBack();
  reference.EraseBack();
}

// In the order the corpus was made with: a byte b takes step b % 11.
constexpr TStep Steps[] = {WriteTextStep, WriteByteStep,  WriteNumberStep, WriteLineStep,
                           MoveStep,      TextColourStep, BackgroundStep,  ClearScreenStep,
                           ClearLineStep, HideCursorStep, EraseBackStep};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFuzzInput input(data, size);
  const int columns = 1 + input.Byte() % 90;
  const int rows = 1 + input.Byte() % 40;
  TWindow window(columns, rows);
  TReference reference(columns, rows);
  Check(reference.Matches(window), "a new window is blank");
  while (!input.Empty()) {
    const TView before = ViewOf(window);
    const std::uint64_t version = window.Version();
    Steps[input.Byte() % std::size(Steps)](input, window, reference);
    Check(reference.Matches(window), "the window follows the console's rules");
    Check(window.Version() >= version, "the version never falls");
    const TView after = ViewOf(window);
    Check(window.Version() > version || after == before, "every visible change raises the version");
    Check(RowsChangedAbove(window, before, after, version), "a changed row raises its version");
  }
  return 0;
}
