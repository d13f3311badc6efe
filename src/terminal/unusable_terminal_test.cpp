#include "terminal/unusable_terminal.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The type as the message names it, between its quotes.
std::string Shown(std::string_view type) {
  const std::string message = ProblemMessage(TTerminalProblem::CannotPlaceCursor, type);
  const std::string before = "blackjack: the terminal type '";
  const std::string after =
      "' cannot place the cursor; set TERM to your terminal's type (for "
      "example TERM=xterm-256color)";
  if (!message.starts_with(before) || !message.ends_with(after)) return "(no message: " + message;
  return message.substr(before.size(), message.size() - before.size() - after.size());
}

// TERM as the terminal is sent it: a control character, C0, DEL or C1, in one byte or two, a format
// character and any byte outside well-formed UTF-8 become '?'; printable text, ASCII or not, stays.
TEST(ProblemMessage, NamesTheTypeWithoutItsControls) {
  struct TCase {
    std::string Type, Shown;
  };
  const std::vector<TCase> cases = {
      {"xterm-256color", "xterm-256color"},
      {"a\x1b]0;x\x07"
       "b\x7f",
       "a?]0;x?b?"},
      {"ab\x9b"
       "1;31m",
       "ab?1;31m"},  // CSI as one byte
      {"ab\xc2\x9b"
       "1;31m",
       "ab?1;31m"},                                // CSI as U+009B
      {"\xc2\x80\xc2\x9f\xc2\xa0", "??\xc2\xa0"},  // the C1 range's ends; U+00A0 stays
      {"\x80\x9f\xa0\xff", "????"},                // bytes that begin no character
      {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},  // "été"
      {"\xe2\x82\xac\xf0\x9f\x82\xa1", "\xe2\x82\xac\xf0\x9f\x82\xa1"},  // euro sign, a card
      {"a\xe2\x80\xae"
       "b",
       "a?b"},  // U+202E, right-to-left override
      {"\xc2\xad\xe2\x80\x8b\xef\xbb\xbf\xf3\xa0\x81\x81",
       "????"},  // soft hyphen, zero width space, byte order mark, a tag in four bytes
      {"\xc2\xac\xe2\x80\xaf\xf3\xa0\x82\x80",
       "\xc2\xac\xe2\x80\xaf\xf3\xa0\x82\x80"},  // neighbours: U+00AC, U+202F, U+E0080
      {"\xe2\x82", "??"},                        // cut short
      {"\xe2\x82x", "??x"},
      {"\xc0\x9b\xe0\x80\x80\xf0\x80\x80\x80", "?????????"},  // overlong forms
      {"\xc2", "?"},
      {"", ""},
  };
  for (const TCase& c : cases) EXPECT_EQ(Shown(c.Type), c.Shown) << testing::PrintToString(c.Type);
}

// The table against Unicode's own data on this machine, Debian's unicode-data (Unicode 15.0 in
// Debian 12): each character it assigns is a format character exactly when its category is Cf;
// one it leaves unassigned may be a later version's.
TEST(IsFormatCharacter, AgreesWithTheUnicodeData) {
  std::ifstream data("/usr/share/unicode/UnicodeData.txt");
  ASSERT_TRUE(data) << "no UnicodeData.txt: scripts/install-deps --test installs unicode-data";
  // Each code point's category, "" where unassigned. A range is given by its first and last lines.
  std::vector<std::string> category(0x110000);
  unsigned long first = 0;
  for (std::string line; std::getline(data, line);) {
    std::istringstream fields(line);
    std::string code, name, kind;
    std::getline(fields, code, ';');
    std::getline(fields, name, ';');
    std::getline(fields, kind, ';');
    const unsigned long c = std::stoul(code, nullptr, 16);
    if (name.ends_with(", First>")) first = c;
    const unsigned long from = name.ends_with(", Last>") ? first : c;
    for (unsigned long each = from; each <= c; ++each) category[each] = kind;
  }
  ASSERT_EQ(category[0x202E], "Cf");
  std::ostringstream wrong;
  for (char32_t c = 0; c < category.size(); ++c) {
    if (!category[c].empty() && IsFormatCharacter(c) != (category[c] == "Cf")) {
      wrong << std::hex << static_cast<unsigned long>(c) << ' ';
    }
  }
  EXPECT_EQ(wrong.str(), "");
}

TEST(ProblemMessage, NoneHasNoMessage) {
  EXPECT_EQ(ProblemMessage(TTerminalProblem::None, "xterm"), "");
}

// The way out fits the problem: a lack of memory is no fault of TERM's.
TEST(ProblemMessage, GivesTheWayOutOfEachProblem) {
  const struct {
    TTerminalProblem Problem;
    const char* Message;
  } cases[] = {
      {TTerminalProblem::CannotStart,
       "blackjack: the terminal of type 'xterm' cannot be started; set TERM to your terminal's "
       "type (for example TERM=xterm-256color)"},
      {TTerminalProblem::OutOfMemory,
       "blackjack: not enough memory; close other programs, or make the window smaller, and try "
       "again"},
  };
  for (const auto& c : cases) EXPECT_EQ(ProblemMessage(c.Problem, "xterm"), c.Message);
}

}  // namespace
