// The game's start where curses alone would end the program or misreport the terminal: a
// terminfo entry with absurd colour counts, too little memory for curses' screens, a terminal that
// reports no size.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/helpers.h"
#include "e2e/pty_session.h"
#include "support/sanitizers.h"

namespace {

// A terminfo folder of one entry compiled by tic, removed with the test.
class TTerminfoFolder {
 public:
  explicit TTerminfoFolder(const std::string& source) {
    std::string name =
        (std::filesystem::temp_directory_path() / "blackjack-terminfo-XXXXXX").string();
    path_ = mkdtemp(name.data()) != nullptr ? name : "";
    std::ofstream(path_ + "/entry.ti") << source;
    compiled_ = !path_.empty() &&
                std::system(("tic -x -o " + path_ + " " + path_ + "/entry.ti").c_str()) == 0;
  }
  ~TTerminfoFolder() {
    if (!path_.empty()) std::filesystem::remove_all(path_);
  }
  TTerminfoFolder(const TTerminfoFolder&) = delete;
  TTerminfoFolder& operator=(const TTerminfoFolder&) = delete;

  bool Compiled() const { return compiled_; }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  bool compiled_ = false;
};

// curses would size its colour tables by these counts and end the program when they cannot be
// had (or spin through them): the table comes without colours, at once, and X leaves as ever.
TEST(TerminalStart, AbsurdColourCountsLeaveTheColoursOff) {
  const TTerminfoFolder terminfo(
      "blackjack-absurd-colours|colour counts beyond reason,\n"
      "\tcolors#1073741824, pairs#1073741824, use=xterm-256color,\n");
  ASSERT_TRUE(terminfo.Compiled());
  TPtySession game =
      Game({.Term = "blackjack-absurd-colours", .Environment = {"TERMINFO=" + terminfo.Path()}});
  ASSERT_TRUE(game.WaitIdle());
  game.Send("\r");
  ASSERT_TRUE(game.WaitIdle());
  game.Send("d");
  ASSERT_TRUE(game.WaitIdle());
  ASSERT_EQ(game.Row(1), "Simple Blackjack game for 1 player.");
  EXPECT_TRUE(game.CellAt(2, 5).Reverse);  // a card face, as without colours
  EXPECT_EQ(game.CellAt(2, 5).Background, -1);
  EXPECT_EQ(game.CellAt(1, 1).Foreground, -1);
  game.Send("x");
  EXPECT_EQ(game.WaitExit(), 0);
  EXPECT_FALSE(game.AltScreen());
}

// A window of the largest size modelled, in an address space too small for curses' screens of it.
// The sanitizers' runtimes need far more address space than that, so they are left out.
TEST(TerminalStart, NoMemoryForCursesIsNamedAsSuch) {
#ifdef BLACKJACK_ASAN
  GTEST_SKIP() << "the sanitizers need a large address space";
#endif
  TPtySession game = Game({.ReportedColumns = 1000, .ReportedRows = 500, .AddressSpaceMiB = 16});
  EXPECT_EQ(game.WaitExit(), 1);
  // Nothing was drawn: the message is all that came.
  EXPECT_EQ(game.Output(),
            "blackjack: not enough memory; close other programs, or make the window smaller, and "
            "try again\r\n");
}

TEST(TerminalStart, ATerminalOfNoSizeIsSaidToBeOfUnknownSize) {
  TPtySession game = Game({.ReportsNoSize = true});
  ASSERT_TRUE(game.WaitIdle());
  EXPECT_EQ(game.Row(1),
            "blackjack needs a window of at least 78x28; this one's size is unknown. Please");
  EXPECT_EQ(game.Row(2), "enlarge it. Press X to leave.");
  game.Send("x");
  EXPECT_EQ(game.WaitExit(), 0);
  EXPECT_FALSE(game.AltScreen());
}

TEST(TerminalStart, ATerminalOfNoSizeThatReportsOneShowsTheGame) {
  TPtySession game = Game({.ReportsNoSize = true});
  ASSERT_TRUE(game.WaitIdle());
  game.ReportSize(80, 28);
  ASSERT_TRUE(game.WaitIdle());
  EXPECT_EQ(game.Row(26), HitEnter);
  game.Send("\r");
  ASSERT_TRUE(game.WaitIdle());
  game.Send("x");
  EXPECT_EQ(game.WaitExit(), 0);
}

}  // namespace
