// The presenter on a fake terminal, with writes to the window model between presents and the
// terminal resized, or its content lost, at random. After every present the terminal shows
// exactly the model at its top left (every cell's glyph and colours, the cursor, blanks beyond
// the model), or, when it is smaller than the screens need, the notice alone.
#include <algorithm>
#include <cstdint>
#include <string>

#include "fuzz_input.h"
#include "support/fake_terminal.h"
#include "terminal/glyph.h"
#include "terminal/presenter.h"

namespace {

std::string WithoutBlanks(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

void CheckNotice(const TFakeTerminal& terminal) {
  const TSize size = terminal.Size();
  std::string shown;
  for (int row = 1; row <= size.Rows; ++row) shown += terminal.Row(row);
  const std::string notice = WithoutBlanks(TPresenter::Notice(size));
  // The notice is broken into rows at blanks; a terminal too small for all of it shows its start.
  const bool full = size.Columns == 0 || size.Rows == 0 || !terminal.Row(size.Rows).empty();
  Check(full ? notice.starts_with(WithoutBlanks(shown)) : WithoutBlanks(shown) == notice,
        "a small terminal shows the notice");
  Check(!terminal.CursorVisible, "the notice hides the cursor");
}

void CheckModel(const TFakeTerminal& terminal, const TWindow& window, bool utf8) {
  const TSize size = terminal.Size();
  for (int row = 1; row <= size.Rows; ++row) {
    std::string expected;
    for (int column = 1; column <= size.Columns; ++column) {
      const bool inModel = column <= window.Columns() && row <= window.Rows();
      const std::uint8_t attr = inModel ? window.Cell(column, row).Attr : StartAttribute;
      expected += inModel ? Glyph(window.Cell(column, row), utf8) : " ";
      Check(terminal.AttrAt(column, row) == attr, "the terminal shows the model's colours");
    }
    expected.erase(expected.find_last_not_of(' ') + 1);
    Check(terminal.Row(row) == expected, "the terminal shows the model's text");
  }
  const bool visible = window.CursorVisible() && window.CursorColumn() <= size.Columns &&
                       window.CursorRow() <= size.Rows;
  Check(terminal.CursorVisible == visible, "the cursor shows where the model's does");
  if (visible) {
    Check(
        terminal.CursorColumn == window.CursorColumn() && terminal.CursorRow == window.CursorRow(),
        "the cursor stands where the model's does");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFuzzInput input(data, size);
  const bool utf8 = input.Byte() % 2 == 0;
  TWindow window(1 + input.Byte() % 100, 1 + input.Byte() % 40);
  TFakeTerminal terminal({input.Byte() % 101, input.Byte() % 41});
  TPresenter presenter(terminal, utf8);
  while (!input.Empty()) {
    switch (input.Byte() % 8) {
      case 0: {
        // The game repaints after every resize; one to another size the presenter sees itself.
        const TSize before = terminal.Size();
        terminal.Resize({input.Byte() % 101, input.Byte() % 41});
        if (terminal.Size() == before || input.Byte() % 2 == 0) presenter.Repaint();
        break;
      }
      case 1:
        // Content lost (a return from suspension): the game asks for a repaint.
        terminal.Clear();
        presenter.Repaint();
        break;
      case 2:
        window.MoveCursor(input.Byte(), input.Byte());
        break;
      case 3:
        window.SetTextColour(input.Byte());
        window.SetBackgroundColour(input.Byte());
        break;
      case 4:
        window.HideCursor();
        break;
      case 5:
        window.ClearScreen();
        break;
      default:
        window.WriteText(input.Bytes(input.Byte() % 64));
        break;
    }
    presenter.Present(window);
    const TSize shown = terminal.Size();
    if (shown.Columns < TPresenter::Needed.Columns || shown.Rows < TPresenter::Needed.Rows) {
      CheckNotice(terminal);
    } else {
      CheckModel(terminal, window, utf8);
    }
  }
  return 0;
}
