#pragma once

#include <gtest/gtest.h>

#include <string>

#include "console/window.h"

// Compares a whole window with its golden file tests/golden/NAME.screen: the rows of text, then
// the rows of text colours and of backgrounds (letters as in screen_text.h), then the cursor.
// A screen that differs is reported by its first differing row and column, and both rows.
// Run the tests with BLACKJACK_REGENERATE=1 to write the golden files anew from what the code
// draws; then read the change before committing it.
testing::AssertionResult MatchesGolden(const TWindow& window, const std::string& name);

// The same comparison for cells read back from elsewhere (a real terminal): text in the golden
// file's sections of text, text colours and backgrounds, without its cursor line.
testing::AssertionResult CellsMatchGolden(const std::string& cells, const std::string& name);

// The same screen as golden text, for showing and comparing.
std::string ScreenDump(const TWindow& window);
