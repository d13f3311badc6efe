#pragma once

#include <termios.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "terminal/back_end.h"
#include "terminal/text_style.h"

struct term;  // curses' TERMINAL

// The real terminal, through ncursesw: raw keys left to our own reader, the alternate screen,
// colours as the terminal has them (none where NO_COLOR is set). A terminal without an alternate
// screen keeps what was shown last when the player leaves: it is blanked first, and the shell's
// prompt starts at its top.
class TCursesTerminal : public TTerminalBackEnd {
 public:
  TCursesTerminal() = default;
  ~TCursesTerminal() override;
  TCursesTerminal(const TCursesTerminal&) = delete;
  TCursesTerminal& operator=(const TCursesTerminal&) = delete;

  TTerminalProblem Start() override;
  void Stop() override;
  void Leave(std::uint8_t attr) override;
  void Resume() override;
  void TakeNewSize() override;
  bool Utf8() const override { return utf8_; }
  TOneColumn OneColumn() const override;
  std::vector<TKeyString> KeyStrings() const override;

  TSize Size() const override;
  bool SizeKnown() const override { return sizeKnown_; }
  void Clear() override;
  void Put(int column, int row, std::string_view text, std::uint8_t attr) override;
  void PlaceCursor(int column, int row, bool visible) override;
  void Flush() override;

 private:
  // A PC attribute as curses shows it: video attributes and colour pair, made on first use.
  struct TCursesStyle {
    std::uint32_t Video = 0;
    short Pair = 0;
    bool Made = false;
  };
  const TCursesStyle& StyleOf(std::uint8_t attr);
  short PairFor(const TTextStyle& style);
  void FreePairZero();
  void ShowCursor(int visibility);  // 0 hidden, 1 normal
  void PrepareUndo();  // the signals' undo of what goes out, in this terminal's strings
  void Begin();        // the first write since the start or the resume
  // Curses sets the modes of the output's terminal; keys read from another one need them too.
  void SetInputRaw();
  void RestoreInput();

  bool started_ = false;
  bool stopped_ = false;  // curses is ended for now (a suspension) or for good
  bool begun_ = false;    // anything went out since the start or the resume
  bool utf8_ = false;
  bool alternateScreen_ = false;
  bool sizeKnown_ = false;  // the terminal reported its size (else curses took terminfo's)
  TSize size_;              // the terminal's, held to the largest window modelled
  int colours_ = 0;
  bool whiteOnBlackPaired_ = false;  // white on black has a pair of its own, not pair 0
  std::map<std::pair<short, short>, short> pairs_;
  std::array<TCursesStyle, 256> styles_{};
  int shownAttr_ = -1;  // the attribute curses writes in now; -1: not known
  int cursorVisibility_ = -1;
  int cursorWanted_ = 1;  // the visibility PlaceCursor asked for, shown once begun
  int undoRows_ = 0;      // the rows that the signals' undo was made for
  std::string modes_;     // the modes that Begin sends first (smkx and Alt's), made at the start
  struct TPlace {
    int Column = 1, Row = 1;
  } cursor_;                      // where PlaceCursor put the cursor
  term* checkedEntry_ = nullptr;  // TERM's entry as read before curses started
  bool separateInput_ = false;    // standard input is on another terminal than standard output
  termios inputModes_{};
};
