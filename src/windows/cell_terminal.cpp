#include "windows/cell_terminal.h"

#include <algorithm>
#include <cstdlib>

#include "console/utf8.h"
#include "console/window.h"
#include "terminal/presenter.h"
#include "terminal/text_style.h"
#include "windows/saved_state.h"
#include "windows/windows_api.h"

static_assert(sizeof(CHAR_INFO) == 4);

namespace {

HANDLE In() {
  return GetStdHandle(STD_INPUT_HANDLE);
}

// The next character of UTF-8 text (well formed: the presenter's glyphs), as one UTF-16 unit; a
// character outside the BMP, which would take two, as "?".
char16_t NextChar(std::string_view text, std::size_t& at) {
  const std::string_view rest = text.substr(at);
  const TUtf8Character c = DecodeUtf8(rest);
  at += CharacterBytes(rest);
  return c.Length == 0 || c.Code > 0xFFFF ? u'?' : static_cast<char16_t>(c.Code);
}

// The classic console lets a program size its own window: the game's is made as large as the
// screens need, where the display has room for it. Windows Terminal's console has no window of
// its own to show (and wine's in a terminal none larger than the terminal): there the notice asks
// the player to enlarge it.
void GrowWindow(HANDLE screen) {
  const HWND window = GetConsoleWindow();
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (window == nullptr || IsWindowVisible(window) == 0 ||
      GetConsoleScreenBufferInfo(screen, &info) == 0) {
    return;
  }
  const int columns = info.srWindow.Right - info.srWindow.Left + 1;
  const int rows = info.srWindow.Bottom - info.srWindow.Top + 1;
  const auto wanted = [](int now, int needed) { return static_cast<SHORT>(std::max(now, needed)); };
  const COORD size{wanted(columns, TPresenter::Needed.Columns),
                   wanted(rows, TPresenter::Needed.Rows)};
  const COORD largest = GetLargestConsoleWindowSize(screen);
  if ((size.X == columns && size.Y == rows) || size.X > largest.X || size.Y > largest.Y) return;
  // The buffer first: it must hold the window. Where either is refused, the window keeps a size
  // that TakeNewSize takes next, and the notice asks for more where that is too small.
  SetConsoleScreenBufferSize(screen,
                             {std::max(size.X, info.dwSize.X), std::max(size.Y, info.dwSize.Y)});
  const SMALL_RECT area{0, 0, static_cast<SHORT>(size.X - 1), static_cast<SHORT>(size.Y - 1)};
  SetConsoleWindowInfo(screen, TRUE, &area);
}

}  // namespace

TTerminalProblem TCellTerminal::Start() {
  DWORD inMode = 0;
  if (GetConsoleMode(In(), &inMode) == 0) return TTerminalProblem::CannotStart;
  screen_ = CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      CONSOLE_TEXTMODE_BUFFER, nullptr);
  if (screen_ == INVALID_HANDLE_VALUE || screen_ == nullptr) {
    screen_ = nullptr;
    return TTerminalProblem::CannotStart;
  }
  started_ = true;
  // A console whose state cannot be read could not be given back as it was; one that does not
  // show the game's buffer would show nothing of the game.
  if (!saved_state::Take(screen_) || SetConsoleActiveScreenBuffer(screen_) == 0) return GiveUp();
  // No wrap, no processing. Only text written as text obeys these, and the cells are not: a
  // refusal changes nothing that shows.
  SetConsoleMode(screen_, 0);
  const char* noColour = std::getenv("NO_COLOR");
  colours_ = noColour == nullptr || *noColour == '\0';
  // Sized before the window's size changes are asked for, which would only repaint what the
  // game already knows.
  GrowWindow(screen_);
  TakeNewSize();
  // Keys as records: no line editing, no echo, Ctrl+C a key; the window's size changes; the
  // player's quick-edit choice kept. Without them the game would not follow the window's size.
  if (SetConsoleMode(In(), ENABLE_WINDOW_INPUT | ENABLE_EXTENDED_FLAGS |
                               (inMode & (ENABLE_QUICK_EDIT_MODE | ENABLE_INSERT_MODE))) == 0) {
    return GiveUp();
  }
  return TTerminalProblem::None;
}

TTerminalProblem TCellTerminal::GiveUp() {
  Stop();
  CloseHandle(screen_);
  screen_ = nullptr;
  return TTerminalProblem::CannotStart;
}

void TCellTerminal::Stop() {
  if (!started_) return;
  started_ = false;
  saved_state::GiveBack();
}

void TCellTerminal::Leave(std::uint8_t) {
  Stop();
}  // the player's own screen comes back

void TCellTerminal::TakeNewSize() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (GetConsoleScreenBufferInfo(screen_, &info) == 0) return;
  const int columns = info.srWindow.Right - info.srWindow.Left + 1;
  const int rows = info.srWindow.Bottom - info.srWindow.Top + 1;
  // The buffer as large as the window, so that the game's screen is the whole window, at its top.
  // A refusal leaves the buffer larger, with the game's screen still at its top, where the
  // window shows it unless the player scrolls away.
  if (info.dwSize.X != columns || info.dwSize.Y != rows) {
    SetConsoleScreenBufferSize(screen_, {static_cast<SHORT>(columns), static_cast<SHORT>(rows)});
  }
  size_ = {std::clamp(columns, 1, TWindow::MaxColumns), std::clamp(rows, 1, TWindow::MaxRows)};
}

std::uint16_t TCellTerminal::CellAttribute(std::uint8_t attr) const {
  if (colours_) return attr;  // the console's attribute has the PC's bits
  const TTextStyle style = StyleFor(attr, 0);
  const std::uint16_t text = style.Bold ? 0x0F : 0x07;
  return style.Reverse ? static_cast<std::uint16_t>(0x70 | (style.Bold ? 0x08 : 0x00)) : text;
}

void TCellTerminal::Clear() {
  // Where the buffer's size cannot be read, the window's cells at least: the buffer is its size.
  CONSOLE_SCREEN_BUFFER_INFO info{};
  const TSize area =
      GetConsoleScreenBufferInfo(screen_, &info) != 0 ? TSize{info.dwSize.X, info.dwSize.Y} : size_;
  const DWORD count = static_cast<DWORD>(area.Columns) * static_cast<DWORD>(area.Rows);
  // The fills, as the writes below, fail only on a console that has gone: nothing shows then.
  DWORD done = 0;
  FillConsoleOutputCharacterW(screen_, L' ', count, {0, 0}, &done);
  FillConsoleOutputAttribute(screen_, 0x07, count, {0, 0}, &done);
}

void TCellTerminal::Put(int column, int row, std::string_view text, std::uint8_t attr) {
  cells_.clear();
  const std::uint16_t attribute = CellAttribute(attr);
  for (std::size_t at = 0; at < text.size();) cells_.push_back({NextChar(text, at), attribute});
  if (cells_.empty()) return;
  const auto count = static_cast<SHORT>(cells_.size());
  SMALL_RECT area{static_cast<SHORT>(column - 1), static_cast<SHORT>(row - 1),
                  static_cast<SHORT>(column - 2 + count), static_cast<SHORT>(row - 1)};
  // A write also fails outside a buffer that a resize has just made smaller; that resize's event
  // repaints every cell.
  WriteConsoleOutputW(screen_, reinterpret_cast<const CHAR_INFO*>(cells_.data()), {count, 1},
                      {0, 0}, &area);
}

void TCellTerminal::PlaceCursor(int column, int row, bool visible) {
  if (static_cast<int>(visible) != cursorVisible_) {
    const CONSOLE_CURSOR_INFO cursor{25, visible ? TRUE : FALSE};
    // Kept only once done, so that a cursor left showing on the table is hidden at the next try.
    if (SetConsoleCursorInfo(screen_, &cursor) != 0) cursorVisible_ = visible ? 1 : 0;
  }
  // Refused only outside a buffer that a resize has just made smaller, whose repaint places it.
  SetConsoleCursorPosition(screen_, {static_cast<SHORT>(column - 1), static_cast<SHORT>(row - 1)});
}
