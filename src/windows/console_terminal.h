#pragma once

#include <cstdint>
#include <string>

#include "terminal/back_end.h"

// The Windows console as the game's terminal, through virtual-terminal sequences (see HACKING.md
// for why not the cell API): the alternate screen, which gives the player's screen back at the
// end; the sixteen colours from the attribute byte as on Linux (StyleFor's colour numbers as SGR
// 30..37, 90..97, 40..47, 100..107; none under NO_COLOR); UTF-8 output code page, the text written
// as UTF-16; input without line editing, echo or processing (Ctrl+C is a key), with the window's
// size events. Only what the presenter hands over is sent, one write a flush.
class TConsoleTerminal : public TTerminalBackEnd {
 public:
  TConsoleTerminal() = default;
  ~TConsoleTerminal() override { Stop(); }
  TConsoleTerminal(const TConsoleTerminal&) = delete;
  TConsoleTerminal& operator=(const TConsoleTerminal&) = delete;

  TTerminalProblem Start() override;
  void Stop() override;
  void Leave(std::uint8_t attr) override;
  void Resume() override {}  // no job control on Windows
  void TakeNewSize() override;
  bool Utf8() const override { return true; }
  std::vector<TKeyString> KeyStrings() const override { return {}; }

  TSize Size() const override { return size_; }
  bool SizeKnown() const override { return true; }
  void Clear() override;
  void Put(int column, int row, std::string_view text, std::uint8_t attr) override;
  void PlaceCursor(int column, int row, bool visible) override;
  void Flush() override;

 private:
  void MoveTo(int column, int row);
  void Attribute(std::uint8_t attr);

  bool started_ = false;
  bool colours_ = true;
  TSize size_{80, 25};
  std::string out_;    // what the next flush writes, in UTF-8
  std::wstring wide_;  // the same as the console takes it
  int shownAttr_ = -1;
  int cursorVisible_ = -1;
  int column_ = 0, row_ = 0;  // where the console's cursor is, 0 where not known
};
