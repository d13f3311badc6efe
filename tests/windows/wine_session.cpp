/*
 * Builds the command lines that start a Windows program under wine, paces the keys sent to it, and
 * reads its screen back for comparison. A test passes the argv from UnderWine or UnderWineIn to
 * its terminal session, waits with Settled before the first key, and ends with WaitEnded. The
 * screen is then checked cell by cell against a TModelRun of the same keys and seed, or written
 * out as golden sections. Both ways first turn the terminal's palette indexes back into PC
 * colours.
 */
#include "windows/wine_session.h"

#include <cstdlib>
#include <sstream>

#include "game/key_loop.h"
#include "support/screen_text.h"

namespace {

std::string FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// A shown palette index as the PC colour it stands for; the terminal's default as fallback.
int PcColour(int shown, int fallback) {
  // Inverts TerminalIndex by trying the sixteen PC colours; an index that matches none of them,
  // such as a negative one for the default colour, gives the fallback.
  for (int pc = 0; pc < 16; ++pc) {
    if (TerminalIndex(pc) == shown) return pc;
  }
  return fallback;
}

}  // namespace

void Wine::SetUp() {
  // An unset variable and an empty one both skip the test.
  if (FromEnvironment("BLACKJACK_WINE").empty()) {
    GTEST_SKIP() << "run by the Windows build's CTest (BLACKJACK_WINE, BLACKJACK_WINDOWS_BIN_DIR)";
  }
}

std::vector<std::string> UnderWineIn(const std::string& shell, const std::string& program,
                                     const std::vector<std::string>& arguments) {
  // After -c and its command, bash takes the next argument as $0 and the rest as "$@". So for
  // blackjack.exe with --help, $0 is the BLACKJACK_WINE value, $1 the program's path and $2
  // --help.
  std::vector<std::string> argv = {"/bin/bash", "-c", shell, FromEnvironment("BLACKJACK_WINE"),
                                   FromEnvironment("BLACKJACK_WINDOWS_BIN_DIR") + "/" + program};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return argv;
}

std::vector<std::string> UnderWine(const std::string& program,
                                   const std::vector<std::string>& arguments) {
  // The process substitution is bash syntax, hence /bin/bash above: standard error becomes a pipe,
  // which cat copies to the terminal. With exec the launcher takes the shell's place, so signals
  // and the exit status pass through no bash in between.
  return UnderWineIn("exec \"$0\" \"$@\" 2> >(exec cat)", program, arguments);
}

bool Settled(TPtySession& terminal, int timeoutMillis) {
  if (!terminal.WaitIdle(timeoutMillis)) return false;
  terminal.Pump(60);
  return true;
}

void TypeKeys(TPtySession& terminal, const std::string& keys) {
  for (char key : keys) {
    terminal.Send(std::string(1, key));
    // A failed ASSERT returns from this helper only; the calling test carries on with the
    // remaining keys unsent.
    ASSERT_TRUE(Settled(terminal)) << "after " << key;
  }
}

void SendKeys(TPtySession& terminal, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    terminal.Send(key);
    ASSERT_TRUE(Settled(terminal)) << "after " << testing::PrintToString(key);
  }
}

int WaitEnded(TPtySession& terminal) {
  const int status = terminal.WaitExit(20000);
  terminal.Pump(300);
  return status;
}

TModelRun::TModelRun(const std::string& typed, std::uint32_t seed, int columns, int rows)
    : Window(columns, rows), Keys(typed) {
  // The game is played inside the constructor, so Window is ready to compare as soon as the object
  // exists.
  RunGame(Game, Console, [seed](TRandom& r) { r.Seed(seed); });
}

testing::AssertionResult SameScreen(const TPtySession& terminal, const TWindow& model) {
  for (int row = 1; row <= model.Rows(); ++row) {
    for (int column = 1; column <= model.Columns(); ++column) {
      const TCell& expected = model.Cell(column, row);
      const TPtySession::TCell shown = terminal.CellAt(column, row);
      const int foreground = TextColourOf(expected.Attr);
      const int background = BackgroundOf(expected.Attr);
      const int shownForeground = PcColour(shown.Foreground, 7);
      const int shownBackground = PcColour(shown.Background, 0);
      // A cell the terminal holds no text for counts as a space.
      const std::string text = shown.Text.empty() ? " " : shown.Text;
      if (text != expected.Text() || shownForeground != foreground ||
          shownBackground != background) {
        return testing::AssertionFailure()
               << "cell " << column << "," << row << " shows '" << text << "' " << shownForeground
               << " on " << shownBackground << ", the model '" << expected.Text() << "' "
               << foreground << " on " << background << "\nrow: " << terminal.Row(row);
      }
    }
  }
  return testing::AssertionSuccess();
}

std::string GoldenCells(const TPtySession& terminal, int columns, int rows) {
  using TShow = std::string (*)(const TPtySession::TCell&);
  // No cursor section is written, so a model's dump must be cut before its "cursor " line to match
  // this text.
  const struct {
    const char* Title;
    TShow Show;
  } sections[] = {
      {"text", [](const TPtySession::TCell& c) { return c.Text.empty() ? " " : c.Text; }},
      {"text colours",
       [](const TPtySession::TCell& c) {
         return std::string(1, ColourLetter(PcColour(c.Foreground, 7)));
       }},
      {"backgrounds",
       [](const TPtySession::TCell& c) {
         return std::string(1, ColourLetter(PcColour(c.Background, 0)));
       }},
  };
  std::ostringstream out;
  for (const auto& section : sections) {
    out << section.Title << "\n";
    for (int row = 1; row <= rows; ++row) {
      out << "|";
      for (int column = 1; column <= columns; ++column)
        out << section.Show(terminal.CellAt(column, row));
      out << "|\n";
    }
  }
  return out.str();
}
