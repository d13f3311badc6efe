/*
 * Collects virtual-terminal sequences and text in out_ and sends them to the console as UTF-16 in
 * Flush. Start switches the console's modes and code pages, and until it has succeeded Stop does
 * nothing. In between, Put and PlaceCursor go through MoveTo and Attribute, which compare each
 * request with the remembered cursor, attribute and visibility and add a sequence only for a
 * difference. That memory holds only while nothing else writes to the console.
 */
#include "windows/console_terminal.h"

#include <algorithm>
#include <cstdlib>

#include "console/window.h"
#include "terminal/text_style.h"
#include "windows/console_state.h"
#include "windows/windows_api.h"

namespace {

HANDLE Out() { return GetStdHandle(STD_OUTPUT_HANDLE); }
HANDLE In() { return GetStdHandle(STD_INPUT_HANDLE); }

// The alternate screen, the cursor hidden until the presenter places it.
constexpr std::string_view Enter = "\033[?1049h\033[?25l";

}  // namespace

TTerminalProblem TConsoleTerminal::Start() {
  DWORD outMode = 0;
  DWORD inMode = 0;
  if (GetConsoleMode(Out(), &outMode) == 0 || GetConsoleMode(In(), &inMode) == 0) {
    return TTerminalProblem::CannotStart;
  }
  // Comes before the first mode change. The failing branch below needs its own GiveBack, because
  // Stop returns at once while started_ is false.
  console_state::Take();
  // Virtual-terminal sequences (Windows 10 and later); without them the console cannot show the
  // game.
  if (SetConsoleMode(Out(), ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING |
                                DISABLE_NEWLINE_AUTO_RETURN) == 0 &&
      SetConsoleMode(Out(), ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING) == 0) {
    console_state::GiveBack();
    return TTerminalProblem::CannotStart;
  }
  // Keys as records: no line editing, no echo, Ctrl+C a key; the window's size changes; the
  // player's quick-edit choice kept.
  SetConsoleMode(In(), ENABLE_WINDOW_INPUT | ENABLE_EXTENDED_FLAGS |
                           (inMode & (ENABLE_QUICK_EDIT_MODE | ENABLE_INSERT_MODE)));
  SetConsoleOutputCP(CP_UTF8);
  SetConsoleCP(CP_UTF8);
  // An empty NO_COLOR counts as unset.
  colours_ = std::getenv("NO_COLOR") == nullptr || *std::getenv("NO_COLOR") == '\0';
  started_ = true;
  out_ = Enter;
  TakeNewSize();
  Flush();
  return TTerminalProblem::None;
}

void TConsoleTerminal::Stop() {
  if (!started_) return;
  // Cleared first, so the destructor's call after an explicit Stop does nothing.
  started_ = false;
  Flush();
  console_state::GiveBack();
}

void TConsoleTerminal::Leave(std::uint8_t) { Stop(); }  // the alternate screen keeps nothing

void TConsoleTerminal::TakeNewSize() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (GetConsoleScreenBufferInfo(Out(), &info) == 0) return;
  // The window's edges are inclusive: Left 0 and Right 79 make 80 columns.
  const int columns = info.srWindow.Right - info.srWindow.Left + 1;
  const int rows = info.srWindow.Bottom - info.srWindow.Top + 1;
  size_ = {std::clamp(columns, 1, TWindow::MaxColumns), std::clamp(rows, 1, TWindow::MaxRows)};
}

void TConsoleTerminal::Clear() {
  out_ += "\033[0m\033[2J";
  shownAttr_ = 0x07;
  // Positions count from 1, so 0 matches no real one and the next MoveTo has to send its sequence.
  column_ = row_ = 0;
}

void TConsoleTerminal::MoveTo(int column, int row) {
  if (column == column_ && row == row_) return;
  out_ += "\033[" + std::to_string(row) + ';' + std::to_string(column) + 'H';
  column_ = column;
  row_ = row;
}

void TConsoleTerminal::Attribute(std::uint8_t attr) {
  if (attr == shownAttr_) return;
  shownAttr_ = attr;
  const TTextStyle style = StyleFor(attr, colours_ ? 16 : 0);
  // Starts from a reset, since the codes below only switch bold and reverse on.
  out_ += "\033[0";
  if (style.Coloured) {
    const auto sgr = [&](int base, int bright, short colour) {
      // Foreground 4 gives 34, and 12 gives 90 + 12 - 8 = 94.
      out_ += ';' + std::to_string(colour < 8 ? base + colour : bright + colour - 8);
    };
    sgr(30, 90, style.Foreground);
    sgr(40, 100, style.Background);
  } else {
    if (style.Bold) out_ += ";1";
    if (style.Reverse) out_ += ";7";
  }
  out_ += 'm';
}

void TConsoleTerminal::Put(int column, int row, std::string_view text, std::uint8_t attr) {
  MoveTo(column, row);
  Attribute(attr);
  out_ += text;
  // Each character takes one column; UTF-8's continuation bytes add none.
  column_ += static_cast<int>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  // The last column leaves the cursor where the console puts it (pending wrap): not known.
  if (column_ > size_.Columns) column_ = row_ = 0;
}

void TConsoleTerminal::PlaceCursor(int column, int row, bool visible) {
  MoveTo(column, row);
  // The initial -1 equals neither 0 nor 1, so the first call sends its sequence either way.
  if (static_cast<int>(visible) != cursorVisible_) {
    out_ += visible ? "\033[?25h" : "\033[?25l";
    cursorVisible_ = visible ? 1 : 0;
  }
}

void TConsoleTerminal::Flush() {
  if (out_.empty()) return;
  // This call only measures; the second one converts.
  const int length = MultiByteToWideChar(CP_UTF8, 0, out_.data(), static_cast<int>(out_.size()),
                                         nullptr, 0);
  wide_.resize(static_cast<std::size_t>(length));
  MultiByteToWideChar(CP_UTF8, 0, out_.data(), static_cast<int>(out_.size()), wide_.data(), length);
  const wchar_t* at = wide_.data();
  DWORD left = static_cast<DWORD>(wide_.size());
  while (left > 0) {
    DWORD written = 0;
    // One call may write only part of the text; stopping at zero written keeps the loop from
    // spinning.
    if (WriteConsoleW(Out(), at, left, &written, nullptr) == 0 || written == 0) break;
    at += written;
    left -= written;
  }
  out_.clear();
}
