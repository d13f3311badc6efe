// The game in windows larger than the table: the same table at any size, and nothing but blanks
// around it, however the window was drawn before.
#include <gtest/gtest.h>

#include <string>

#include "e2e/pty_session.h"

namespace {

constexpr int TableColumns = 80;
constexpr int TableRows = 28;

TPtySession Game(int columns, int rows) {
  return TPtySession({BuiltProgram("blackjack-seeded"), "20220901"},
                     {.Columns = columns, .Rows = rows});
}

bool Same(const TPtySession::TCell& a, const TPtySession::TCell& b) {
  return a.Text == b.Text && a.Foreground == b.Foreground && a.Background == b.Background &&
         a.Bold == b.Bold && a.Reverse == b.Reverse;
}

// The first cell where the window differs from the table, or where it is more than a blank on
// black outside it; empty when there is none.
std::string FirstDifference(const TPtySession& window, const TPtySession& table, int columns,
                            int rows) {
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= columns; ++column) {
      const TPtySession::TCell cell = window.CellAt(column, row);
      const bool inTable = column <= TableColumns && row <= TableRows;
      const bool right = inTable ? Same(cell, table.CellAt(column, row))
                                 : cell.Text == " " && cell.Background == 0 && !cell.Reverse;
      if (!right) return std::to_string(column) + "," + std::to_string(row);
    }
  }
  return "";
}

struct TSizeCase {
  int Columns;
  int Rows;
};

class TWindowSize : public testing::TestWithParam<TSizeCase> {};

TEST_P(TWindowSize, TheTableIsTheSameAsInItsOwnSizeAndTheRestIsBlank) {
  const auto [columns, rows] = GetParam();
  TPtySession table = Game(TableColumns, TableRows);
  TPtySession window = Game(columns, rows);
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

INSTANTIATE_TEST_SUITE_P(Sizes, TWindowSize,
                         testing::Values(TSizeCase{80, 28}, TSizeCase{81, 29}, TSizeCase{200, 60},
                                         TSizeCase{1000, 500}),
                         [](const testing::TestParamInfo<TSizeCase>& param) {
                           return std::to_string(param.param.Columns) + "x" +
                                  std::to_string(param.param.Rows);
                         });

// A narrow window's notice runs down many rows; back in a large window, none of it stays.
TEST(WindowSizeChange, ANoticeLongerThanTheTableLeavesNothingBehind) {
  TPtySession table = Game(TableColumns, TableRows);
  TPtySession window = Game(200, 60);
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
