#include "posix/curses_terminal.h"
// Before term.h, whose macros take the names of their members.
#include "console/utf8.h"
#include "console/window.h"

#include <langinfo.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
  if (!StringsFormat()) return {TTerminalProblem::OutOfMemory, cur_term};
  return {placesCursor ? TTerminalProblem::None : TTerminalProblem::CannotPlaceCursor, cur_term};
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

// The signals of a fault or an abort, which come from what the program does: one held back would
// end the process at once, with no handler to give the terminal back (the kernel's rule).
constexpr int FaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS, SIGABRT};

// While it lives, what goes to standard output goes into a memory file instead, and no signal
// comes in but a fault's: nothing in it can block, and a signal's restore must not write into the
// file (the restore of a fault puts the terminal back first). Where no memory file can be had,
// nothing changes.
class TCapture {
 public:
  TCapture() {
    sigset_t held;
    sigfillset(&held);
    for (const int fault : FaultSignals) sigdelset(&held, fault);
    sigprocmask(SIG_BLOCK, &held, &before_);
    std::fflush(stdout);
    saved_ = dup(STDOUT_FILENO);
    file_ = memfd_create("blackjack-output", MFD_CLOEXEC);
    terminal_signals::OutputCaptured(saved_);
    active_ = saved_ >= 0 && file_ >= 0 && dup2(file_, STDOUT_FILENO) == STDOUT_FILENO;
    if (!active_) End();
  }
  ~TCapture() {
    End();
    if (file_ >= 0) close(file_);
  }
  TCapture(const TCapture&) = delete;
  TCapture& operator=(const TCapture&) = delete;

  bool Active() const { return active_; }
  // Standard output and the signals as they were; what was captured sent on to the terminal.
  void Send() {
    End();
    std::array<char, 4096> chunk;
    if (file_ < 0 || lseek(file_, 0, SEEK_SET) != 0) return;
    for (ssize_t got = 0; (got = read(file_, chunk.data(), chunk.size())) > 0;) {
      terminal_signals::Send({chunk.data(), static_cast<std::size_t>(got)});
    }
  }

 private:
  void End() {
    if (saved_ < 0) return;
    if (active_) dup2(saved_, STDOUT_FILENO);
    terminal_signals::OutputCaptured(-1);
    close(saved_);
    saved_ = -1;
    sigprocmask(SIG_SETMASK, &before_, nullptr);
  }

  sigset_t before_{};
  int saved_ = -1;
  int file_ = -1;
  bool active_ = false;
};

// Curses' end, its output going nowhere: at a stop with nothing sent since the start or the
// resume, and once as it starts. Until curses has once come back from endwin, it flushes its
// output after every cursor move: a screen would go out as a write a row. So an endwin whose
// output goes nowhere takes it into a suspension (the terminal modes that it sets, on a file that
// is not a terminal, stay as they are). The first refresh comes back from it as from any
// suspension, and from then on a refresh is one write. (A refresh here, to come back at once, would
// cost as much as drawing a screen.) What curses wrote as it started goes nowhere too (nothing may
// send it before): that return sends it again, and the alternate screen entered twice would save
// the cursor twice, losing the shell's.
// False where curses, asked to, cannot move the cursor across the screen: the terminal places it
// (cup), so newterm had no memory to weigh its ways of moving (it goes on regardless, and each
// refresh would write its text in one stream).
bool EndNowhere(bool weighMoves = false) {
  const TCapture nowhere;
  const bool moves = !weighMoves || !nowhere.Active() || mvcur(0, 0, LINES - 1, COLS - 1) != ERR;
  endwin();
  std::fflush(stdout);  // mvcur writes through it
  return moves;
}

// xterm's metaSendsEscape (mode 1036): Alt+1 as ESC 1, not as 1 with the eighth bit, which a UTF-8
// terminal sends as a character of its own. Saved and set for the run, and the terminal's own
// setting put back at its end (XTSAVE, XTRESTORE). Other terminals ignore all three, or take the
// save for DECSC (st): sent before the alternate screen saves the cursor, that saves the same
// place, and the restore goes to the alternate screen.
constexpr char MetaSendsEscape[] = "\033[?1036s\033[?1036h";
constexpr char MetaRestore[] = "\033[?1036r";

// A terminfo string as a terminal takes it: without its padding ($<5>), which no terminal that
// the game can use needs. Empty where the terminal has none.
std::string Unpadded(const char* bytes) {
  std::string text;
  for (const char* at = bytes; at != nullptr && *at != 0; ++at) {
    if (at[0] == '$' && at[1] == '<') {
      if (const char* end = std::strchr(at, '>')) {
        at = end;
        continue;
      }
    }
    text += *at;
  }
  return text;
}

std::string Capability(const char* name) {
  return Unpadded(TerminfoString(name));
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

// The first characters of text that fit in that many columns (each character takes one).
std::string_view Fit(std::string_view text, int width) {
  std::size_t end = 0;
  for (; end < text.size() && width > 0; --width) end += CharacterBytes(text.substr(end));
  return text.substr(0, end);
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
  SCREEN* screen = newterm(nullptr, stdout, stdin);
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
  if (!EndNowhere(true)) curses_memory::Lost();
  // Each change of the modes sends what curses has written first: only now, when that went
  // nowhere. The keypad's mode is ours to set (Begin); curses' keypad would send it at once.
  raw();
  noecho();
  nonl();
  shownAttr_ = -1;
  modes_ = MetaSendsEscape + Capability("smkx");
  PrepareUndo();
  return TTerminalProblem::None;
}

// What a signal's restore sends once anything has gone out: the undo of Begin and of what curses
// sent since, as curses' own end does it.
void TCursesTerminal::PrepareUndo() {
  undoRows_ = size_.Rows;
  std::string undo = MetaRestore + Capability("rmkx") + Capability("sgr0");
  if (colours_ > 0) undo += Capability("op");
  undo += Capability("cnorm");
  if (alternateScreen_) {
    undo += Capability("rmcup");
  } else if (const char* place = TerminfoString("cup")) {
    // The shell's prompt below the table. The string formatted at the start: only a failed
    // allocation fails it now.
    const char* move = tiparm(place, size_.Rows - 1, 0);
    if (move == nullptr) curses_memory::Lost();
    undo += Unpadded(move);
  }
  terminal_signals::PrepareUndo(undo);
}

// The first bytes since the start or a resume: the keypad in the mode that terminfo's key strings
// are (smkx), Alt as an ESC, and all that curses sends as it comes back with the first screen, in
// one write, so that a signal's restore sends the undo from its first byte and nothing before.
// Nothing here allocates but curses.
void TCursesTerminal::Begin() {
  terminal_signals::PauseIfAsked();
  TCapture first;
  if (first.Active()) {
    [[maybe_unused]] auto written = write(STDOUT_FILENO, modes_.data(), modes_.size());
  } else {
    terminal_signals::Send(modes_);  // and curses sends the rest itself
  }
  refresh();
  ShowCursor(cursorWanted_);
  first.Send();
  begun_ = true;
}

void TCursesTerminal::Stop() {
  if (!started_ || stopped_) return;
  if (begun_) {
    terminal_signals::Send(MetaRestore);
    ShowCursor(1);
    endwin();
  } else {
    // Nothing went out since the start or the resume: curses' end goes nowhere, and only the
    // modes come back.
    EndNowhere();
    terminal_signals::GiveBackModes();
  }
  RestoreInput();
  terminal_signals::MarkTaken(false);
  stopped_ = true;
  begun_ = false;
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
  mvaddnstr(row - 1, column - 1, text.data(), static_cast<int>(text.size()));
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
  // A hidden cursor waits at the top: where it sits low, a terminal that shrinks and grows
  // scrolls the shell's screen to keep its row in view, and the shell's lines are lost. Curses
  // moves it there only at the end of a refresh that drew anything (3 bytes).
  cursor_ = visible ? TPlace{column, row} : TPlace{1, 1};
  cursorWanted_ = visible ? 1 : 0;
  if (begun_) ShowCursor(cursorWanted_);
}

void TCursesTerminal::ShowCursor(int visibility) {
  // curs_set writes at once, a write of its own: only when the visibility changes.
  if (visibility == cursorVisibility_) return;
  curs_set(visibility);
  cursorVisibility_ = visibility;
}

void TCursesTerminal::Flush() {
  // The cells written since the cursor was placed moved curses' own cursor.
  move(cursor_.Row - 1, cursor_.Column - 1);
  if (size_.Rows != undoRows_) PrepareUndo();
  const curses_memory::TFaultGuard guard(curses_memory::TFaults::All);
  if (!begun_) {
    Begin();
    return;
  }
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
