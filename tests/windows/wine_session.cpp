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
  for (int pc = 0; pc < 16; ++pc) {
    if (TerminalIndex(pc) == shown) return pc;
  }
  return fallback;
}

}  // namespace

void Wine::SetUp() {
  if (FromEnvironment("BLACKJACK_WINE").empty()) {
    GTEST_SKIP() << "run by the Windows build's CTest (BLACKJACK_WINE, BLACKJACK_WINDOWS_BIN_DIR)";
  }
}

std::vector<std::string> UnderWineIn(const std::string& shell, const std::string& program,
                                     const std::vector<std::string>& arguments) {
  std::vector<std::string> argv = {"/bin/bash", "-c", shell, FromEnvironment("BLACKJACK_WINE"),
                                   FromEnvironment("BLACKJACK_WINDOWS_BIN_DIR") + "/" + program};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return argv;
}

std::vector<std::string> UnderWine(const std::string& program,
                                   const std::vector<std::string>& arguments) {
  return UnderWineIn("exec \"$0\" \"$@\" 2> >(exec cat)", program, arguments);
}

bool Settled(PtySession& terminal, int timeoutMillis) {
  if (!terminal.WaitIdle(timeoutMillis)) return false;
  terminal.Pump(60);
  return true;
}

void TypeKeys(PtySession& terminal, const std::string& keys) {
  for (char key : keys) {
    terminal.Send(std::string(1, key));
    ASSERT_TRUE(Settled(terminal)) << "after " << key;
  }
}

void SendKeys(PtySession& terminal, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    terminal.Send(key);
    ASSERT_TRUE(Settled(terminal)) << "after " << testing::PrintToString(key);
  }
}

int WaitEnded(PtySession& terminal) {
  const int status = terminal.WaitExit(20000);
  terminal.Pump(300);
  return status;
}

TModelRun::TModelRun(const std::string& typed, std::uint32_t seed, int columns, int rows)
    : window(columns, rows), keys(typed) {
  RunGame(game, console, [seed](TRandom& r) { r.Seed(seed); });
}

testing::AssertionResult SameScreen(const PtySession& terminal, const TWindow& model) {
  for (int row = 1; row <= model.Rows(); ++row) {
    for (int column = 1; column <= model.Columns(); ++column) {
      const TCell& expected = model.Cell(column, row);
      const PtySession::Cell shown = terminal.CellAt(column, row);
      const int foreground = TextColourOf(expected.Attr);
      const int background = BackgroundOf(expected.Attr);
      const int shownForeground = PcColour(shown.foreground, 7);
      const int shownBackground = PcColour(shown.background, 0);
      const std::string text = shown.text.empty() ? " " : shown.text;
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

std::string GoldenCells(const PtySession& terminal, int columns, int rows) {
  using TShow = std::string (*)(const PtySession::Cell&);
  const struct {
    const char* title;
    TShow show;
  } sections[] = {
      {"text", [](const PtySession::Cell& c) { return c.text.empty() ? " " : c.text; }},
      {"text colours",
       [](const PtySession::Cell& c) {
         return std::string(1, ColourLetter(PcColour(c.foreground, 7)));
       }},
      {"backgrounds",
       [](const PtySession::Cell& c) {
         return std::string(1, ColourLetter(PcColour(c.background, 0)));
       }},
  };
  std::ostringstream out;
  for (const auto& section : sections) {
    out << section.title << "\n";
    for (int row = 1; row <= rows; ++row) {
      out << "|";
      for (int column = 1; column <= columns; ++column)
        out << section.show(terminal.CellAt(column, row));
      out << "|\n";
    }
  }
  return out.str();
}
