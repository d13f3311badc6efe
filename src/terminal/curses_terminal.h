#pragma once

#include <termios.h>

#include <array>
#include <cstdint>
#include <map>
#include <utility>

#include "console/terminal.h"
#include "console/text_style.h"
#include "console/unusable_terminal.h"

// The real terminal, through ncursesw: raw keys left to our own reader, the alternate screen,
// colours as the terminal has them (none where NO_COLOR is set).
class TCursesTerminal : public TTerminal {
 public:
  // Starts curses on standard input and output; what makes the terminal unusable, if anything.
  TTerminalProblem Start();
  // Gives the terminal back as it was: modes, cursor, the normal screen. Safe to call twice.
  void Stop();
  // Gives the terminal back when the player leaves. A terminal without an alternate screen keeps
  // what was shown last: it is blanked in attr first, and the shell's prompt starts at its top.
  void Leave(std::uint8_t attr);
  // After a suspension: the terminal modes again; the next Flush after a Clear redraws the screen.
  void Resume();
  // Takes the terminal's size (after SIGWINCH), held to the largest window modelled.
  void TakeNewSize();

  bool Utf8() const { return utf8_; }

  TSize Size() const override;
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
  void ShowCursor(int visibility);  // 0 hidden, 1 normal
  // Curses sets the modes of the output's terminal; keys read from another one need them too.
  void SetInputRaw();
  void RestoreInput();

  bool started_ = false;
  bool stopped_ = false;  // curses is ended for now (a suspension) or for good
  bool utf8_ = false;
  bool alternateScreen_ = false;
  int colours_ = 0;
  std::map<std::pair<short, short>, short> pairs_;
  std::array<TCursesStyle, 256> styles_{};
  int shownAttr_ = -1;  // the attribute curses writes in now; -1: not known
  int cursorVisibility_ = -1;
  struct TPlace {
    int Column = 1, Row = 1;
  } cursor_;                    // where PlaceCursor put the cursor
  bool separateInput_ = false;  // standard input is on another terminal than standard output
  termios inputModes_{};
};
