#include "screens/help.h"

#include <gtest/gtest.h>

#include "support/golden.h"
#include "support/screen_text.h"
#include "support/scripted_keys.h"

namespace {

TEST(ShowHelp, TheWholeScreenWaitingForEnter) {
  TWindow window(78, 28);
  TScriptedKeys keys;  // no Enter: the screen as it waits
  EXPECT_FALSE(ShowHelp(window, keys, "v1.0, September 2022"));
  EXPECT_TRUE(MatchesGolden(window, "help"));
  EXPECT_EQ(window.CursorColumn(), 32);
  EXPECT_EQ(window.CursorRow(), 26);
  // The quotation mark of line 12 fills one cell: the line takes 41 cells.
  EXPECT_EQ(window.Cell(21, 15).Text(), "\xE2\x80\x99");
  EXPECT_EQ(RowText(window, 15).size(), 43u);
}

TEST(ShowHelp, EnterEndsItAndWhatWasTypedEchoesThenGoes) {
  TWindow window(78, 28);
  TScriptedKeys keys;
  keys.Type("ab\bc\x1bxy\r").Type("N");
  EXPECT_TRUE(ShowHelp(window, keys, "v1"));
  EXPECT_EQ(RowText(window, 26), "Hit ENTER to start the game... xy");
  EXPECT_EQ(window.CursorRow(), 27);
  EXPECT_EQ(keys.Remaining(), 1u);  // nothing after Enter was read
}

TEST(ShowHelp, AWindowOfFewerRowsScrollsThePromptToTheBottom) {
  TWindow window(78, 24);
  TScriptedKeys keys;
  ShowHelp(window, keys, "");
  EXPECT_EQ(RowText(window, 24), "Hit ENTER to start the game...");
  EXPECT_EQ(RowText(window, 1), HelpLines[0]);  // the title and the empty row went up
}

}  // namespace
