/*
 * Runs scripted keys through the notice's filter and checks which codes get out, whether the
 * player left, and how much of the script stayed unread. The table holds the notice fixed for a
 * whole script. The last test changes it between keys.
 */
#include "terminal/notice_keys.h"

#include <gtest/gtest.h>

#include <vector>

#include "console/control_codes.h"
#include "support/scripted_keys.h"

namespace {

struct TNoticeCase {
  const char* Name;
  bool NoticeShown;
  TScriptedKeys Keys;
  std::vector<int> Passed;
  bool Left;
  std::size_t Unread;  // keys never read: nothing is read after a leaving X
};

TEST(NoticeKeys, UnderTheNoticeOnlyXPassesAndItLeaves) {
  const std::vector<TNoticeCase> cases = {
      {"no notice: every key as it came",
       false,
       TScriptedKeys("hX").Extended(59).Type("\r"),
       {'h', 'X', 0, 59, control_code::Enter},
       false,
       0},
      {"letters, Enter, Ctrl+Z, Alt+F7 and F10 are dropped",
       true,
       TScriptedKeys("hdns\r\x1a").Extended(110).Extended(68),
       {},
       false,
       0},
      {"x leaves", true, TScriptedKeys("hx").Type("d"), {'x'}, true, 1},
      {"X leaves", true, TScriptedKeys("X"), {'X'}, true, 0},
      {"Shift+F5 acts as X and leaves",
       true,
       TScriptedKeys().Extended(59).Extended('X').Type("d"),
       {0, 'X'},
       true,
       1},
      {"Alt+1 acts as x and leaves", true, TScriptedKeys().Extended('x'), {0, 'x'}, true, 0},
  };
  // Each case is copied because reading uses up its script and the table is const.
  for (TNoticeCase c : cases) {
    TNoticeKeys keys(c.Keys, [&c] { return c.NoticeShown; });
    std::vector<int> passed;
    while (const auto code = keys.ReadKeyCode()) passed.push_back(*code);
    EXPECT_EQ(passed, c.Passed) << c.Name;
    EXPECT_EQ(keys.Left(), c.Left) << c.Name;
    EXPECT_EQ(c.Keys.Remaining(), c.Unread) << c.Name;
  }
}

// The notice is up only at the second question, so this also needs exactly one question a key: the
// first h passes, the second is dropped and the third passes.
TEST(NoticeKeys, AKeyIsJudgedByTheNoticeAsItStoodWhenTheKeyCame) {
  TScriptedKeys script("hhh");
  int keysRead = 0;
  TNoticeKeys keys(script, [&keysRead] { return ++keysRead == 2; });
  EXPECT_EQ(keys.ReadKeyCode(), 'h');
  EXPECT_EQ(keys.ReadKeyCode(), 'h');  // the second was dropped under the notice
  EXPECT_FALSE(keys.ReadKeyCode());
}

}  // namespace
