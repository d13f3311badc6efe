#include "terminal/notice_keys.h"

#include <gtest/gtest.h>

#include <vector>

#include "console/control_codes.h"
#include "support/scripted_keys.h"

namespace {

struct NoticeCase {
  const char* name;
  bool noticeShown;
  ScriptedKeys keys;
  std::vector<int> passed;
  bool left;
  std::size_t unread;  // keys never read: nothing is read after a leaving X
};

TEST(NoticeKeys, UnderTheNoticeOnlyXPassesAndItLeaves) {
  const std::vector<NoticeCase> cases = {
      {"no notice: every key as it came",
       false,
       ScriptedKeys("hX").Extended(59).Type("\r"),
       {'h', 'X', 0, 59, control_code::Enter},
       false,
       0},
      {"letters, Enter, Ctrl+Z, Alt+F7 and F10 are dropped",
       true,
       ScriptedKeys("hdns\r\x1a").Extended(110).Extended(68),
       {},
       false,
       0},
      {"x leaves", true, ScriptedKeys("hx").Type("d"), {'x'}, true, 1},
      {"X leaves", true, ScriptedKeys("X"), {'X'}, true, 0},
      {"Shift+F5 acts as X and leaves",
       true,
       ScriptedKeys().Extended(59).Extended('X').Type("d"),
       {0, 'X'},
       true,
       1},
      {"Alt+1 acts as x and leaves", true, ScriptedKeys().Extended('x'), {0, 'x'}, true, 0},
  };
  for (NoticeCase c : cases) {
    TNoticeKeys keys(c.keys, [&c] { return c.noticeShown; });
    std::vector<int> passed;
    while (const auto code = keys.ReadKeyCode()) passed.push_back(*code);
    EXPECT_EQ(passed, c.passed) << c.name;
    EXPECT_EQ(keys.Left(), c.left) << c.name;
    EXPECT_EQ(c.keys.Remaining(), c.unread) << c.name;
  }
}

TEST(NoticeKeys, AKeyIsJudgedByTheNoticeAsItStoodWhenTheKeyCame) {
  ScriptedKeys script("hhh");
  int keysRead = 0;
  TNoticeKeys keys(script, [&keysRead] { return ++keysRead == 2; });
  EXPECT_EQ(keys.ReadKeyCode(), 'h');
  EXPECT_EQ(keys.ReadKeyCode(), 'h');  // the second was dropped under the notice
  EXPECT_FALSE(keys.ReadKeyCode());
}

}  // namespace
