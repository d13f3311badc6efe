/*
 * Checks the title without a version on a window already written to: uncleared, row 1 would start
 * with "old".
 */
#include "screens/title.h"

#include <gtest/gtest.h>

#include <string>

#include "support/screen_text.h"

namespace {

TEST(ShowTitle, WithoutAVersionEndsInAFullStop) {
  TWindow window(78, 28);
  window.WriteText("old");
  ShowTitle(window, "");
  EXPECT_EQ(RowText(window, 1), "Simple Blackjack game for 1 player.");
  // The title's 34 characters and its full stop make 35 columns.
  EXPECT_EQ(TextColourRows(window, {1, 1, 35, 1})[0], std::string(35, 'C'));
  EXPECT_EQ(window.CursorColumn(), 1);
  EXPECT_EQ(window.CursorRow(), 3);
  EXPECT_EQ(window.Attribute(), 0x07);
}

}  // namespace
