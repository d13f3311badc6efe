// What libvterm shows of a repeat (REP) near the right margin, as a terminal shows it.
#include "e2e/vterm_input.h"

#include <vterm.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct TVTermFree {
  void operator()(VTerm* vterm) const { vterm_free(vterm); }
};

// The rows of a 10x3 screen after the writes, '.' for a cell never written.
std::vector<std::string> RowsAfter(const std::vector<std::string>& writes) {
  // libvterm takes rows before columns. The deleter frees the terminal even when a test ends
  // early.
  const std::unique_ptr<VTerm, TVTermFree> vterm(vterm_new(3, 10));
  vterm_set_utf8(vterm.get(), 1);
  VTermScreen* screen = vterm_obtain_screen(vterm.get());
  vterm_screen_reset(screen, 1);
  // One input serves all the writes, so a sequence split between two of them is joined as in a
  // real run.
  TVtermInput input(vterm.get());
  for (const std::string& bytes : writes) input.Write(bytes);
  std::vector<std::string> rows;
  for (int row = 0; row < 3; ++row) {
    std::string text;
    for (int column = 0; column < 10; ++column) {
      VTermScreenCell cell{};
      vterm_screen_get_cell(screen, VTermPos{row, column}, &cell);
      // The cast keeps one byte, enough for the ASCII that the cases write.
      text += cell.chars[0] != 0 ? static_cast<char>(cell.chars[0]) : '.';
    }
    rows.push_back(text);
  }
  return rows;
}

struct TRepeatCase {
  const char* Name;
  std::vector<std::string> Writes;
  std::vector<std::string> Rows;
};

TEST(TVtermInput, ARepeatLeavesTheCursorWhereATerminalDoes) {
  // In the first case "A-" leaves the cursor at column 2, counted from 0; 2 + 7 = 9 is the last of
  // 10 columns, so B must land there. With 6 the sum is 8 and B follows without help; with 8 it is
  // 10, the row is full and B wraps. Without a count, seven dashes grow to eight and then nine,
  // and only the second repeat needs the cursor placed again. The last case holds back "ESC ["
  // until "m" shows that it is no repeat.
  const TRepeatCase cases[] = {
      {"ends one column short of the margin",
       {"\rA-\033[7bB"},
       {"A--------B", "..........", ".........."}},
      {"split between writes",
       {"\rA-\033", "[", "7", "bB"},
       {"A--------B", "..........", ".........."}},
      {"ends two short", {"\rA-\033[6bB"}, {"A-------B.", "..........", ".........."}},
      {"reaches the margin, so wraps",
       {"\rA-\033[8bB"},
       {"A---------", "B.........", ".........."}},
      {"a count left out is 1",
       {"\r-------\033[b\033[bB"},
       {"---------B", "..........", ".........."}},
      {"other sequences pass",
       {"\033[2;3HA\033[1mB\033[", "mC"},
       {"..........", "..ABC.....", ".........."}},
  };
  for (const TRepeatCase& c : cases) {
    EXPECT_EQ(RowsAfter(c.Writes), c.Rows) << c.Name;
  }
}

}  // namespace
