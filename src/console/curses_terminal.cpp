#include "console/curses_terminal.h"
// Before term.h, whose macros take the names of its members.
#include "console/window.h"

#include <langinfo.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstring>
#include <string>

#include <curses.h>
#include <term.h>

namespace {

bool SameTerminal(int a, int b) {
  struct stat first {};
  struct stat second {};
  return fstat(a, &first) == 0 && fstat(b, &second) == 0 && first.st_rdev == second.st_rdev;
}

}  // namespace

bool TCursesTerminal::Start() {
  std::setlocale(LC_ALL, "");
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  // Curses starts at the terminal type's own size, never at a reported one that it cannot hold;
  // the real size, held to what the game models, follows below.
  use_env(FALSE);
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) return false;
  const char* placeCursor = tigetstr("cup");
  if (placeCursor == nullptr || placeCursor == reinterpret_cast<char*>(-1)) {
    // A terminal that cannot place the cursor (TERM=dumb) cannot show the table.
    endwin();
    delscreen(screen);
    return false;
  }
  started_ = true;
  TakeNewSize();
  separateInput_ =
      !SameTerminal(STDIN_FILENO, STDOUT_FILENO) && tcgetattr(STDIN_FILENO, &inputModes_) == 0;
  SetInputRaw();
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, FALSE);  // keys are decoded by our own reader
  typeahead(-1);
  scrollok(stdscr, FALSE);
  if (has_colors()) {
    start_color();
    colours_ = COLORS;
  }
  return true;
}

void TCursesTerminal::Stop() {
  if (!started_ || isendwin()) return;
  curs_set(1);
  endwin();
  RestoreInput();
}

void TCursesTerminal::Resume() {
  if (!started_) return;
  SetInputRaw();
  refresh();
  cursorVisibility_ = -1;
}

void TCursesTerminal::TakeNewSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return;
  // (term.h takes the names columns and lines for its own.)
  const int across = std::min<int>(size.ws_col, TWindow::MaxColumns);
  const int down = std::min<int>(size.ws_row, TWindow::MaxRows);
  const int hadAcross = COLS;
  const int hadDown = LINES;
  // A size that curses cannot take (no memory for it) leaves the one it had.
  if (resizeterm(down, across) != OK) resizeterm(hadDown, hadAcross);
}

void TCursesTerminal::SetInputRaw() {
  if (!separateInput_) return;
  termios modes = inputModes_;
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | BRKINT | PARMRK | ISTRIP);
  modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &modes);
}

void TCursesTerminal::RestoreInput() {
  if (separateInput_) tcsetattr(STDIN_FILENO, TCSANOW, &inputModes_);
}

TSize TCursesTerminal::Size() const {
  return {COLS, LINES};
}

void TCursesTerminal::Clear() {
  clear();
}

void TCursesTerminal::Put(int column, int row, std::string_view glyph, std::uint8_t attr) {
  const TTextStyle style = StyleFor(attr, colours_);
  attr_t video = A_NORMAL;
  if (style.Bold) video |= A_BOLD;
  if (style.Reverse) video |= A_REVERSE;
  attr_set(video, style.Coloured ? PairFor(style) : 0, nullptr);
  mvaddnstr(row - 1, column - 1, glyph.data(), static_cast<int>(glyph.size()));
}

void TCursesTerminal::PlaceCursor(int column, int row, bool visible) {
  move(row - 1, column - 1);
  const int visibility = visible ? 1 : 0;
  if (visibility != cursorVisibility_) {
    curs_set(visibility);
    cursorVisibility_ = visibility;
  }
}

void TCursesTerminal::Flush() {
  refresh();
}

short TCursesTerminal::PairFor(const TTextStyle& style) {
  // Pair 0 is the terminal's white on black, the console's own colours: it needs no pair.
  if (style.Foreground == COLOR_WHITE && style.Background == COLOR_BLACK) return 0;
  const auto key = std::make_pair(style.Foreground, style.Background);
  if (const auto known = pairs_.find(key); known != pairs_.end()) return known->second;
  // Pairs are made as the screens first use them; the game needs only a handful.
  const auto next = static_cast<short>(pairs_.size() + 1);
  if (next >= COLOR_PAIRS) return 0;
  init_pair(next, style.Foreground, style.Background);
  pairs_[key] = next;
  return next;
}
