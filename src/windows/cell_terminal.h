#pragma once

#include <cstdint>
#include <vector>

#include "terminal/back_end.h"

// The Windows console as the game's terminal, through the cell API (see HACKING.md for why not
// virtual-terminal sequences): a screen buffer of the game's own, made active at the start and
// the player's made active again at the end, so that their screen comes back; each run the
// presenter hands over written as cells (WriteConsoleOutputW), the attribute byte as the cells'
// attribute, which has the PC's bits (the same sixteen colours; none under NO_COLOR, where bright
// text stays bright and a coloured ground is grey); the cursor placed and hidden on that buffer.
// Input without line editing, echo or processing (Ctrl+C is a key), with the window's size events.
class TCellTerminal : public TTerminalBackEnd {
 public:
  TCellTerminal() = default;
  ~TCellTerminal() override { Stop(); }
  TCellTerminal(const TCellTerminal&) = delete;
  TCellTerminal& operator=(const TCellTerminal&) = delete;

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
  void Flush() override {}  // each run is written as it comes

 private:
  std::uint16_t CellAttribute(std::uint8_t attr) const;
  // After a refusal at the start: the console given back, the game's buffer closed.
  TTerminalProblem GiveUp();

  void* screen_ = nullptr;  // the game's screen buffer
  bool started_ = false;
  bool colours_ = true;
  TSize size_{80, 25};
  int cursorVisible_ = -1;
  struct TCharInfo {  // CHAR_INFO's layout, without its header here
    char16_t Char;
    std::uint16_t Attributes;
  };
  std::vector<TCharInfo> cells_;
};
