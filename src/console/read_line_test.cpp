/*
 * Runs ReadLine on scripted keys against a small window and checks both sides of it: the line
 * returned and what the echo left on the screen. The cases cover editing, ignored keys, colours
 * and keys that run out before Enter.
 */
#include "console/read_line.h"

#include <gtest/gtest.h>

#include "console/control_codes.h"
#include "support/screen_text.h"
#include "support/scripted_keys.h"

namespace {

struct TLineCase {
  const char* Name;
  TScriptedKeys Keys;
  std::string Line;
  std::string Echoed;  // what row 1 shows afterwards
};

TEST(ReadLine, EditsAndEchoes) {
  const std::vector<TLineCase> cases = {
      {"Enter at once", TScriptedKeys("\r"), "", ""},
      {"typed text", TScriptedKeys("hit me\r"), "hit me", "hit me"},
      {"a line feed ends the line as Enter does", TScriptedKeys("ok\nmore\r"), "ok", "ok"},
      {"Backspace erases the last", TScriptedKeys("abc\b\bd\r"), "ad", "ad"},
      {"Backspace on nothing", TScriptedKeys("\b\bx\r"), "x", "x"},
      {"Escape erases all", TScriptedKeys("abc").Codes({control_code::Escape}).Type("de\r"), "de",
       "de"},
      {"control keys and extended keys are not echoed",
       TScriptedKeys("a\x03\t").Extended(72).Codes({200}).Type("b\r"), "ab", "ab"},
  };
  // Each case is copied because reading uses up its keys and the list is const.
  for (TLineCase c : cases) {
    TWindow window(20, 3);
    window.WriteText("> ");
    const auto line = ReadLine(window, c.Keys);
    ASSERT_TRUE(line.has_value()) << c.Name;
    EXPECT_EQ(*line, c.Line) << c.Name;
    // The padding makes the row 10 columns wide, so characters that Backspace or Escape left on
    // the screen would fail the comparison.
    EXPECT_EQ(TextRows(window, {1, 1, 10, 1})[0], ("> " + c.Echoed + "        ").substr(0, 10))
        << c.Name;
    EXPECT_EQ(window.CursorColumn(), 1) << c.Name;
    EXPECT_EQ(window.CursorRow(), 2) << c.Name;
  }
}

TEST(ReadLine, EchoesInTheCurrentColours) {
  TWindow window(10, 2);
  window.SetTextColour(Yellow);
  TScriptedKeys keys("ok\r");
  ReadLine(window, keys);
  // Only the two echoed cells are yellow; the third was never written and keeps the window's
  // initial colour.
  EXPECT_EQ(TextColourRows(window, {1, 1, 3, 1})[0], "YYw");
}

TEST(ReadLine, GivesNoLineWhenTheKeysEnd) {
  TWindow window(10, 2);
  TScriptedKeys keys("abc");
  EXPECT_FALSE(ReadLine(window, keys).has_value());
}

}  // namespace
