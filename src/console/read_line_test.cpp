#include "console/read_line.h"

#include <gtest/gtest.h>

#include "console/control_codes.h"
#include "support/screen_text.h"
#include "support/scripted_keys.h"

namespace {

struct LineCase {
  const char* name;
  ScriptedKeys keys;
  std::string line;
  std::string echoed;  // what row 1 shows afterwards
};

TEST(ReadLine, EditsAndEchoes) {
  const std::vector<LineCase> cases = {
      {"Enter at once", ScriptedKeys("\r"), "", ""},
      {"typed text", ScriptedKeys("hit me\r"), "hit me", "hit me"},
      {"a line feed ends the line as Enter does", ScriptedKeys("ok\nmore\r"), "ok", "ok"},
      {"Backspace erases the last", ScriptedKeys("abc\b\bd\r"), "ad", "ad"},
      {"Backspace on nothing", ScriptedKeys("\b\bx\r"), "x", "x"},
      {"Escape erases all", ScriptedKeys("abc").Codes({control_code::Escape}).Type("de\r"), "de",
       "de"},
      {"control keys and extended keys are not echoed",
       ScriptedKeys("a\x03\t").Extended(72).Codes({200}).Type("b\r"), "ab", "ab"},
  };
  for (LineCase c : cases) {
    TWindow window(20, 3);
    window.WriteText("> ");
    const auto line = ReadLine(window, c.keys);
    ASSERT_TRUE(line.has_value()) << c.name;
    EXPECT_EQ(*line, c.line) << c.name;
    EXPECT_EQ(TextRows(window, {1, 1, 10, 1})[0], ("> " + c.echoed + "        ").substr(0, 10))
        << c.name;
    EXPECT_EQ(window.CursorColumn(), 1) << c.name;
    EXPECT_EQ(window.CursorRow(), 2) << c.name;
  }
}

TEST(ReadLine, EchoesInTheCurrentColours) {
  TWindow window(10, 2);
  window.SetTextColour(Yellow);
  ScriptedKeys keys("ok\r");
  ReadLine(window, keys);
  EXPECT_EQ(TextColourRows(window, {1, 1, 3, 1})[0], "YYw");
}

TEST(ReadLine, GivesNoLineWhenTheKeysEnd) {
  TWindow window(10, 2);
  ScriptedKeys keys("abc");
  EXPECT_FALSE(ReadLine(window, keys).has_value());
}

}  // namespace
