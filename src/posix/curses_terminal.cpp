#include "posix/curses_terminal.h"
// Before term.h, whose macros take the names of its members.
#include "console/window.h"

#include <fcntl.h>
#include <langinfo.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <optional>
#include <string>

#include <curses.h>
#include <term.h>

#include "posix/curses_memory.h"
#include "posix/one_column.h"
#include "posix/terminal_signals.h"
#include "posix/terminfo.h"

namespace {

// What TERM's entry says, looked up before curses starts.
struct TTypeCheck {
  TTerminalProblem Problem = TTerminalProblem::None;
  bool Repeats = false;       // the terminal can repeat a character (rep)
  TERMINAL* Entry = nullptr;  // the entry as read, kept while curses runs (see StringsFormat)
};

// tparm keeps what it made of each string that it formatted, for every terminal, until the entry
// that it formatted for is deleted: the strings that newterm weighs the cursor's moves by, and
// that the refreshes send, are formatted once here, where a lack of memory for them can be told.
// Without them newterm would go on, moving the cursor by ways that it cannot take, and a refresh
// would leave out the colours.
constexpr const char* FormattedStrings[] = {"cup", "cub",  "cuf",   "cud",   "cuu",  "hpa",  "vpa",
                                            "ech", "rep",  "setaf", "setab", "setf", "setb", "sgr",
                                            "csr", "indn", "rin",   "il",    "dl"};

bool StringsFormat() {
  for (const char* name : FormattedStrings) {
    const char* format = TerminfoString(name);
    if (format != nullptr && tiparm(format, 23, 23, 0, 0, 0, 0, 0, 0, 0) == nullptr) return false;
  }
  return true;
}

// Whether TERM names a terminal that can show the table.
TTypeCheck CheckType() {
  const char* type = std::getenv("TERM");
  if (type == nullptr || *type == 0) return {TTerminalProblem::TypeUnset};
  int found = 0;
  if (setupterm(type, STDOUT_FILENO, &found) != OK) {
    // 1: a hard-copy terminal. 0 or -1: no entry, or no terminfo database at all, as curses
    // tells also a failed allocation as it reads the entry (its errno may be any by then): an
    // entry that is there and reads was not read for want of memory.
    if (found == 1) return {TTerminalProblem::CannotPlaceCursor};
    return {EntryReadable(type) ? TTerminalProblem::OutOfMemory : TTerminalProblem::TypeUnknown};
  }
  const bool placesCursor = TerminfoString("cup") != nullptr;
  const bool repeats = TerminfoString("rep") != nullptr;
  if (!StringsFormat()) return {TTerminalProblem::OutOfMemory, false, cur_term};
  return {placesCursor ? TTerminalProblem::None : TTerminalProblem::CannotPlaceCursor, repeats,
          cur_term};
}

// Curses repeats a character with rep (the character and a count: 5 or 6 bytes for a card's row
// of 9 blanks or 11 dashes) only when it started under a character set other than UTF-8, as rep
// takes the character as one byte. So where the terminal repeats and the locale is UTF-8, curses
// starts under the C library's plain one and the user's comes back at once: curses keeps the
// choice, and takes the text as wide characters, which it sends in the user's character set.
// What else it chose by the plain set: 8-bit characters as single bytes (put back below), and
// its line drawing (the game draws none). A run of seven or more of one character between U+0080
// and U+00FF would go out as one byte and a repeat, which a UTF-8 terminal cannot read: the game
// draws none (its texts are ASCII but for U+2019). False where the user's locale could not come
// back; curses then runs under the plain set.
bool NewTerm(bool plainCharacters, SCREEN*& screen) {
  if (!plainCharacters) {
    errno = 0;
    screen = newterm(nullptr, stdout, stdin);
    return true;
  }
  const char* current = std::setlocale(LC_CTYPE, nullptr);
  const std::string user = current != nullptr ? current : "";
  std::setlocale(LC_CTYPE, "C");
  errno = 0;
  screen = newterm(nullptr, stdout, stdin);
  const int error = errno;
  const bool back = std::setlocale(LC_CTYPE, user.c_str()) != nullptr;
  // newterm takes 8-bit characters as single bytes under the C locale; a UTF-8 start would not.
  if (screen != nullptr && back) use_legacy_coding(0);
  errno = error;
  return back;
}

// The no-color.org convention: set and not empty.
bool NoColourWanted() {
  const char* value = std::getenv("NO_COLOR");
  return value != nullptr && *value != 0;
}

// start_color sizes curses' colour tables by the terminal's counts and ends the process (exit 1,
// the terminal left raw) when they cannot be had; counts near 2^30 also overflow its sums, or fill
// gigabytes. The counts cannot be lowered first: ncurses 6.4 reads a copy of its own, not the one
// that term.h's max_colors names. So colours start only where the counts are within what the
// game can use: it draws 16 colours, and no more than 256 (and their pairs) mean anything to it.
constexpr int MostColours = 256;
constexpr int MostPairs = MostColours * MostColours;

bool ColourCountsUsable() {
  const int colours = tigetnum("colors");
  const int pairs = tigetnum("pairs");
  return colours > 0 && colours <= MostColours && pairs > 0 && pairs <= MostPairs;
}

// The size the terminal reports, held to what the game models; none when it reports none.
std::optional<TSize> CappedReportedSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
    return std::nullopt;
  }
  return TSize{std::min<int>(size.ws_col, TWindow::MaxColumns),
               std::min<int>(size.ws_row, TWindow::MaxRows)};
}

// Curses starts at the capped size, never at a reported one that it cannot hold: LINES and
// COLUMNS, which curses prefers to the reported size, say so. (Without them a terminal type with
// no size of its own, such as linux, could not start at all.)
void OfferCappedSize() {
  const std::optional<TSize> size = CappedReportedSize();
  if (!size) {
    unsetenv("COLUMNS");
    unsetenv("LINES");
    return;
  }
  setenv("COLUMNS", std::to_string(size->Columns).c_str(), 1);
  setenv("LINES", std::to_string(size->Rows).c_str(), 1);
}

// Until curses has once come back from endwin, it flushes its output after every cursor move: a
// screen would go out as a write a row. So an endwin whose output goes nowhere takes it into a
// suspension (the terminal modes that it sets, on a file that is not a terminal, stay as they
// are). The first refresh comes back from it as from any suspension, and from then on a refresh
// is one write. (A refresh here, to come back at once, would cost as much as drawing a screen.)
// What curses wrote as it started goes nowhere too (nothing may send it before): that return
// sends it again, and the alternate screen entered twice would save the cursor twice, losing the
// shell's. No signal is let in while
// standard output points elsewhere.
// False where curses cannot move the cursor across the screen: the terminal places it (cup), so
// newterm had no memory to weigh its ways of moving (it goes on regardless, and each refresh would
// write its text in one stream).
bool LeaveTheStartingState() {
  bool moves = true;
  sigset_t all;
  sigset_t before;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &before);
  const int saved = dup(STDOUT_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (saved >= 0 && nowhere >= 0 && dup2(nowhere, STDOUT_FILENO) == STDOUT_FILENO) {
    moves = mvcur(0, 0, LINES - 1, COLS - 1) != ERR;
    endwin();
    std::fflush(stdout);  // mvcur writes through it
    dup2(saved, STDOUT_FILENO);
  }
  if (nowhere >= 0) close(nowhere);
  if (saved >= 0) close(saved);
  sigprocmask(SIG_SETMASK, &before, nullptr);
  return moves;
}

// The user's locale. One category that names a missing locale makes LC_ALL fail as a whole; the
// others are still taken one by one, the character set (LC_CTYPE) above all.
void TakeLocale() {
  if (std::setlocale(LC_ALL, "") != nullptr) return;
  for (const int category : {LC_CTYPE, LC_NUMERIC, LC_TIME, LC_COLLATE, LC_MONETARY, LC_MESSAGES}) {
    std::setlocale(category, "");
  }
}

// Without memory for the conversion the C library falls back to ASCII's, for good.
bool ConversionLoads() {
  constexpr std::string_view apostrophe = "\xE2\x80\x99";  // U+2019
  wchar_t character = 0;
  std::mbstate_t state{};
  return std::mbrtowc(&character, apostrophe.data(), apostrophe.size(), &state) == 3;
}

bool InsideCharacter(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The first characters of text that fit in that many columns (each character takes one).
std::string_view Fit(std::string_view text, int width) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (InsideCharacter(text[i])) continue;
    if (width-- == 0) return text.substr(0, i);
  }
  return text;
}

bool SameTerminal(int a, int b) {
  struct stat first {};
  struct stat second {};
  return fstat(a, &first) == 0 && fstat(b, &second) == 0 && first.st_rdev == second.st_rdev;
}

}  // namespace

TCursesTerminal::~TCursesTerminal() {
  Stop();
  if (checkedEntry_ != nullptr) {
    const curses_memory::TFaultGuard guard;  // the list of what it frees is an allocation too
    del_curterm(checkedEntry_);
  }
  curses_memory::Unwatch();
}

TTerminalProblem TCursesTerminal::Start() {
  curses_memory::Watch();
  const curses_memory::TFaultGuard guard;
  TakeLocale();
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  // The C library loads the character set's conversion at its first use: here, where its lack
  // of memory can still be told, not as Put's first text turns into question marks.
  if (utf8_ && !ConversionLoads()) return TTerminalProblem::OutOfMemory;
  const TTypeCheck type = CheckType();
  checkedEntry_ = type.Entry;
  if (type.Problem != TTerminalProblem::None) return type.Problem;
  OfferCappedSize();
  terminal_signals::MarkTaken(true);  // from here on, curses may change the terminal
  SCREEN* screen = nullptr;
  if (!NewTerm(utf8_ && type.Repeats, screen)) utf8_ = false;
  if (screen == nullptr) {
    terminal_signals::MarkTaken(false);
    // The entry read a moment ago: unless it has gone since, curses had no memory for its screens.
    return EntryReadable(std::getenv("TERM")) ? TTerminalProblem::OutOfMemory
                                              : TTerminalProblem::CannotStart;
  }
  alternateScreen_ = TerminfoString("smcup") != nullptr;
  started_ = true;
  size_ = {COLS, LINES};
  TakeNewSize();
  separateInput_ =
      !SameTerminal(STDIN_FILENO, STDOUT_FILENO) && tcgetattr(STDIN_FILENO, &inputModes_) == 0;
  SetInputRaw();
  intrflush(stdscr, FALSE);
  // The presenter sends only the cells that changed and never scrolls: curses need not look for
  // lines or characters to insert, delete or scroll, nor wait for keys in a refresh.
  typeahead(-1);
  scrollok(stdscr, FALSE);
  idlok(stdscr, FALSE);
  idcok(stdscr, FALSE);
  if (has_colors() && !NoColourWanted() && ColourCountsUsable() && start_color() == OK) {
    colours_ = COLORS;
    // Every combination of a text and a ground colour that the styles give, in pairs 1 and up.
    const int combinations = colours_ >= 16 ? 16 * 16 : 8 * 8;
    whiteOnBlackPaired_ = COLOR_PAIRS > combinations;
    FreePairZero();
  }
  if (!LeaveTheStartingState()) curses_memory::Lost();
  // Each change of the modes, and of the keypad's, sends what curses has written first: only
  // now, when that went nowhere.
  raw();
  noecho();
  nonl();
  keypad(stdscr, FALSE);  // keys are decoded by our own reader
  shownAttr_ = -1;
  return TTerminalProblem::None;
}

void TCursesTerminal::Stop() {
  if (!started_ || stopped_) return;
  ShowCursor(1);
  endwin();
  RestoreInput();
  terminal_signals::MarkTaken(false);
  stopped_ = true;
}

void TCursesTerminal::Leave(std::uint8_t attr) {
  if (!started_ || stopped_ || alternateScreen_) {
    Stop();
    return;
  }
  const std::string blankRow(static_cast<std::size_t>(std::max(COLS, 0)), ' ');
  for (int row = 1; row <= LINES; ++row) Put(1, row, blankRow, attr);
  PlaceCursor(1, 1, false);
  Flush();
  Stop();  // curses leaves the cursor at the bottom
  if (const char* place = TerminfoString("cup")) {
    tputs(tiparm(place, 0, 0), 1, [](int c) { return std::putchar(c); });
    std::fflush(stdout);
  }
}

void TCursesTerminal::Resume() {
  if (!started_) return;
  stopped_ = false;
  terminal_signals::MarkTaken(true);
  SetInputRaw();
  // The terminal's modes at once; the screen comes back with the presenter's repaint, whose
  // refresh is curses' return from the suspension (a refresh here would draw it all twice).
  reset_prog_mode();
  cursorVisibility_ = -1;
}

// Curses holds the whole terminal, sized once for each size it takes: its screens are made anew
// only here. A size that it cannot take leaves it broken (ncurses frees what it cannot make
// again, and a later call finds it freed), so nothing of curses is called after that.
void TCursesTerminal::TakeNewSize() {
  const std::optional<TSize> size = CappedReportedSize();
  sizeKnown_ = size.has_value();
  if (!size) return;
  size_ = *size;
  const curses_memory::TFaultGuard guard;
  if (resizeterm(size->Rows, size->Columns) != OK) curses_memory::Lost();
}

TOneColumn TCursesTerminal::OneColumn() const {
  return LocaleOneColumn;
}

std::vector<TKeyString> TCursesTerminal::KeyStrings() const {
  return TerminfoKeyStrings();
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
  return size_;
}

void TCursesTerminal::Clear() {
  clear();
}

void TCursesTerminal::Put(int column, int row, std::string_view text, std::uint8_t attr) {
  if (row > LINES || column > COLS) return;
  text = Fit(text, COLS - column + 1);
  const TCursesStyle& style = StyleOf(attr);
  const bool ascii = std::all_of(text.begin(), text.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  // A cell (chtype) holds only pairs below 256.
  if (ascii && text.size() <= static_cast<std::size_t>(TWindow::MaxColumns) &&
      PAIR_NUMBER(COLOR_PAIR(style.Pair)) == style.Pair) {
    // Plain text goes in as cells, past curses' decoding of multibyte characters.
    std::array<chtype, TWindow::MaxColumns> cells;
    const chtype look = style.Video | static_cast<chtype>(COLOR_PAIR(style.Pair));
    for (std::size_t i = 0; i < text.size(); ++i) {
      cells[i] = static_cast<unsigned char>(text[i]) | look;
    }
    mvaddchnstr(row - 1, column - 1, cells.data(), static_cast<int>(text.size()));
    return;
  }
  if (attr != shownAttr_) {
    attr_set(style.Video, style.Pair, nullptr);
    shownAttr_ = attr;
  }
  // The rest as wide characters, read in the user's character set whatever curses started in;
  // curses reads up to a null.
  std::array<wchar_t, TWindow::MaxColumns + 1> wide;
  std::size_t count = 0;
  std::mbstate_t state{};
  for (std::size_t at = 0; at < text.size() && count < TWindow::MaxColumns; ++count) {
    const std::size_t used = std::mbrtowc(&wide[count], text.data() + at, text.size() - at, &state);
    if (used == 0 || used > text.size() - at) {  // a null, or no character (-1, -2)
      wide[count] = L'?';
      state = {};
      ++at;
      continue;
    }
    at += used;
  }
  wide[count] = L'\0';
  mvaddnwstr(row - 1, column - 1, wide.data(), static_cast<int>(count));
}

const TCursesTerminal::TCursesStyle& TCursesTerminal::StyleOf(std::uint8_t attr) {
  TCursesStyle& known = styles_[attr];
  if (known.Made) return known;
  const TTextStyle style = StyleFor(attr, colours_);
  attr_t video = A_NORMAL;
  if (style.Bold) video |= A_BOLD;
  if (style.Reverse) video |= A_REVERSE;
  known = {static_cast<std::uint32_t>(video), style.Coloured ? PairFor(style) : short{0}, true};
  return known;
}

void TCursesTerminal::PlaceCursor(int column, int row, bool visible) {
  cursor_ = {column, row};
  // A hidden cursor may stay wherever the last cell left it: no move is sent for it.
  leaveok(stdscr, visible ? FALSE : TRUE);
  ShowCursor(visible ? 1 : 0);
}

void TCursesTerminal::ShowCursor(int visibility) {
  // curs_set writes at once, a write of its own: only when the visibility changes.
  if (visibility == cursorVisibility_) return;
  curs_set(visibility);
  cursorVisibility_ = visibility;
}

void TCursesTerminal::Flush() {
  // The cells written since the cursor was placed moved curses' own cursor: a shown one goes
  // where the window has it.
  if (cursorVisibility_ == 1) move(cursor_.Row - 1, cursor_.Column - 1);
  const curses_memory::TFaultGuard guard(curses_memory::TFaults::All);
  refresh();
}

// Curses ends every refresh in pair 0. As the console's white on black, pair 0 costs that end
// 24 bytes from any other colours, and the next refresh 10 more to set its first colours. As the
// terminal's own colours it costs only their reset, and no cell ever shows it: the blank of
// clear and erase is white on black in a pair of its own. A terminal that erases in its own
// colours rather than the current ones (no bce), or that keeps the screen after the game (no
// alternate screen, where curses' exit blanks the bottom row in pair 0), keeps pair 0 as white on
// black; so does one without a pair to spare for it.
void TCursesTerminal::FreePairZero() {
  if (!whiteOnBlackPaired_ || tigetflag("bce") <= 0 || !alternateScreen_) return;
  if (use_default_colors() != OK) return;
  const TCursesStyle& blank = StyleOf(StartAttribute);
  bkgdset(' ' | blank.Video | static_cast<chtype>(COLOR_PAIR(blank.Pair)));
}

short TCursesTerminal::PairFor(const TTextStyle& style) {
  // White on black has a pair of its own where there are pairs enough: a change to pair 0 costs
  // curses a full reset of the attributes and colours (some 24 bytes), a change between pairs
  // only the new colours.
  if (!whiteOnBlackPaired_ && style.Foreground == COLOR_WHITE && style.Background == COLOR_BLACK) {
    return 0;
  }
  const auto key = std::make_pair(style.Foreground, style.Background);
  if (const auto known = pairs_.find(key); known != pairs_.end()) return known->second;
  // Pairs are made as the screens first use them; the game needs only a handful.
  const auto next = static_cast<short>(pairs_.size() + 1);
  if (next >= COLOR_PAIRS || init_pair(next, style.Foreground, style.Background) != OK) return 0;
  pairs_[key] = next;
  return next;
}
