/*
 * Checks which family FamilyOfEntry picks for a terminfo entry's list of names, including the
 * fallback to xterm.
 */
#include "terminal/terminal_family.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

// An entry's family by any of its names, not by the words that describe it.
TEST(FamilyOfEntry, ByTheEntrysNames) {
  struct TCase {
    std::string_view Names;
    std::string_view Family;
  };
  // In stv52 a letter follows "st", so that family does not match; putty-sco would also match
  // putty, so it depends on its row coming first in the table.
  const std::vector<TCase> cases = {
      {"rxvt-unicode-256color|rxvt-unicode terminal with 256 colors (X Window System)", "rxvt"},
      {"rxvt|rxvt terminal emulator (X Window System)", "rxvt"},
      {"linux2.6|Linux 2.6.x console", "linux"},
      {"putty-sco|putty with SCO function keys", "putty-sco"},
      {"st-256color|stterm-256color|simpleterm with 256 colors", "st"},
      {"screen.rxvt|screen in rxvt", "rxvt"},
      {"screen-256color|GNU Screen with 256 colors", "xterm"},
      {"stv52|MiNT virtual console", "xterm"},
      {"foot|linux console, in words only", "xterm"},
      {"", "xterm"},
  };
  for (const TCase& c : cases) EXPECT_EQ(FamilyOfEntry(c.Names).Name, c.Family) << c.Names;
}

}  // namespace
