// The game in windows larger than the table: the same table at any size, and nothing but blanks
// around it, however the window was drawn before.
#include <gtest/gtest.h>

#include <string>

#include "e2e/pty_session.h"

namespace {

constexpr int TableColumns = 80;
constexpr int TableRows = 28;

PtySession Game(int columns, int rows) {
  return PtySession({BuiltProgram("blackjack-seeded"), "20220901"},
                    {.columns = columns, .rows = rows});
}

bool Same(const PtySession::Cell& a, const PtySession::Cell& b) {
  return a.text == b.text && a.foreground == b.foreground && a.background == b.background &&
         a.bold == b.bold && a.reverse == b.reverse;
}

// The first cell where the window differs from the table, or where it is more than a blank on
// black outside it; empty when there is none.
std::string FirstDifference(const PtySession& window, const PtySession& table, int columns,
                            int rows) {
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= columns; ++column) {
      const PtySession::Cell cell = window.CellAt(column, row);
      const bool inTable = column <= TableColumns && row <= TableRows;
      const bool right = inTable ? Same(cell, table.CellAt(column, row))
                                 : cell.text == " " && cell.background == 0 && !cell.reverse;
      if (!right) return std::to_string(column) + "," + std::to_string(row);
    }
  }
  return "";
}

struct TSizeCase {
  int Columns;
  int Rows;
};

class WindowSize : public testing::TestWithParam<TSizeCase> {};

TEST_P(WindowSize, TheTableIsTheSameAsInItsOwnSizeAndTheRestIsBlank) {
  const auto [columns, rows] = GetParam();
  PtySession table = Game(TableColumns, TableRows);
  PtySession window = Game(columns, rows);
  for (const char* key : {"", "\r", "d", "h", "s", "d"}) {
    table.Send(key);
    window.Send(key);
    ASSERT_TRUE(table.WaitIdle());
    ASSERT_TRUE(window.WaitIdle());
    EXPECT_EQ(FirstDifference(window, table, columns, rows), "") << "after '" << key << "'";
    EXPECT_EQ(window.CursorVisible(), table.CursorVisible());
  }
  window.Send("x");
  EXPECT_EQ(window.WaitExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowSize,
                         testing::Values(TSizeCase{80, 28}, TSizeCase{81, 29}, TSizeCase{200, 60},
                                         TSizeCase{1000, 500}),
                         [](const testing::TestParamInfo<TSizeCase>& param) {
                           return std::to_string(param.param.Columns) + "x" +
                                  std::to_string(param.param.Rows);
                         });

// A narrow window's notice runs down many rows; back in a large window, none of it stays.
TEST(WindowSizeChange, ANoticeLongerThanTheTableLeavesNothingBehind) {
  PtySession table = Game(TableColumns, TableRows);
  PtySession window = Game(200, 60);
  for (const char* key : {"\r", "d"}) {
    table.Send(key);
    window.Send(key);
    ASSERT_TRUE(table.WaitIdle());
    ASSERT_TRUE(window.WaitIdle());
  }
  window.Resize(3, 60);
  ASSERT_TRUE(window.WaitIdle());
  window.Pump(300);
  std::string notice;
  for (int row = 1; row <= 60; ++row) notice += window.Row(row);
  EXPECT_NE(notice.find("PressXtoleave."), std::string::npos) << notice;
  EXPECT_GT(window.Row(TableRows + 1), "");
  window.Resize(200, 60);
  ASSERT_TRUE(window.WaitIdle());
  window.Pump(300);
  table.Pump(300);
  EXPECT_EQ(FirstDifference(window, table, 200, 60), "");
}

}  // namespace
