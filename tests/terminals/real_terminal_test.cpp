// The game in real terminal emulators under a virtual X display, typed into with xdotool: the
// key table's keys as the decoder reads them, the golden screens as the window shows them (each
// cell's background, and its ink in the text's colour), the notice and repaint after a resize,
// and the shell's screen and the terminal's modes after the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "support/case_name.h"
#include "terminals/emulator_run.h"
#include "terminals/terminal_checks.h"
#include "terminals/window_picture.h"
#include "terminals/x_display.h"

namespace {

// The size that each terminal starts at (tests/terminals/emulators.cpp).
constexpr int StartColumns = 84;
constexpr int StartRows = 30;

struct TRun {
  const TEmulator* Emulator;
  std::string Term;
};

void PrintTo(const TRun& run, std::ostream* os) {
  *os << run.Emulator->Name << " as " << run.Term;
}

// The suite's terminals; with BLACKJACK_ALL_TERMINALS set (`make terminals`), every one.
std::vector<TRun> Runs() {
  std::vector<TRun> runs;
  const bool all = std::getenv("BLACKJACK_ALL_TERMINALS") != nullptr;
  for (const TEmulator& emulator : all ? AllEmulators() : SuiteEmulators()) {
    runs.push_back({&emulator, emulator.OwnTerm});
    if (std::string(emulator.OwnTerm) != "xterm-256color")
      runs.push_back({&emulator, "xterm-256color"});
  }
  return runs;
}
// The keys that the terminal delivers, and those of them that do not act as their letter.
struct TActing {
  int Typed = 0;
  std::vector<std::string> Not;
};

std::string CommaList(const std::vector<std::string>& items) {
  std::string list;
  for (const std::string& item : items) list += (list.empty() ? "" : ", ") + item;
  return list;
}

// The versions of the terminal's Debian packages.
std::string Versions(const TEmulator& emulator) {
  std::vector<std::string> versions;
  for (const std::string& package : emulator.Packages) {
    std::string version =
        CommandOutput("dpkg-query -W -f='${Version}' " + package + " 2>/dev/null");
    versions.push_back(package + " " + (version.empty() ? "(not installed)" : version));
  }
  return CommaList(versions);
}

// The run's row in doc/terminals.md: terminal, version, TERM, the screens, the keys that act, the
// keys that the terminal keeps.
std::string TableRow(const TRun& run, const std::string& screens, const TActing& acting,
                     const std::vector<std::string>& kept) {
  const int acts = acting.Typed - static_cast<int>(acting.Not.size());
  std::string keys = acting.Not.empty()
                         ? "all " + std::to_string(acting.Typed)
                         : std::to_string(acts) + " of " + std::to_string(acting.Typed) + "; not " +
                               CommaList(acting.Not);
  return "| " + std::string(run.Emulator->Name) + " | " + Versions(*run.Emulator) + " | " +
         run.Term + " | " + screens + " | " + keys + " | " +
         (kept.empty() ? "none" : CommaList(kept)) + " |";
}

// The committed row of the run in doc/terminals.md, or a note that it has none.
std::string CommittedRow(const TRun& run) {
  std::ifstream table(std::string(BLACKJACK_SOURCE_DIR) + "/doc/terminals.md");
  const std::string start = "| " + std::string(run.Emulator->Name) + " | ";
  for (std::string line; std::getline(table, line);) {
    if (line.starts_with(start) && line.find(" | " + run.Term + " | ") != std::string::npos) {
      return line;
    }
  }
  return "(no row in doc/terminals.md)";
}

// NOLINTNEXTLINE(readability-identifier-naming): a test suite, named as its tests are
class RealTerminal : public testing::TestWithParam<TRun> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display_.Ready()) << "no free X display from :20 to :39:" << display_.Why();
    run_ = std::make_unique<TEmulatorRun>(*GetParam().Emulator, GetParam().Term);
    ASSERT_TRUE(run_->AwaitEvent("shell")) << GetParam().Emulator->Name << " did not start";
    ASSERT_FALSE(run_->Window().empty()) << "no window";
  }

  testing::AssertionResult Shows(const std::string& golden) {
    return Shows(golden, ReadGoldenCells(golden));
  }
  testing::AssertionResult Shows(const std::string& golden, const TGoldenCells& want) {
    return ::Shows(*run_, calibration_, golden, want);
  }

  // A screen's check, kept for the table's row too.
  void ExpectScreen(const std::string& name, const testing::AssertionResult& shown) {
    EXPECT_TRUE(shown);
    screens_ += (screens_.empty() ? "" : ", ") + (shown ? name : "not " + name);
  }

  TXDisplay display_;
  std::unique_ptr<TEmulatorRun> run_;
  TCalibration calibration_;
  std::string screens_;  // the screens seen, as the table of terminals gives them
};

// Whether a row of the picture is mostly green, as the shell's bar is.
bool HasGreenRow(const TPicture& picture) {
  for (int y = 0; y < picture.Height; ++y) {
    int green = 0;
    for (int x = 0; x < picture.Width; ++x) {
      const TPixel pixel = picture.At(x, y);
      if (pixel.Green > pixel.Red + 64 && pixel.Green > pixel.Blue + 64) ++green;
    }
    if (green > picture.Width / 2) return true;
  }
  return false;
}

// The bytes that the terminal sends for a few keys in its own modes (cursor keys, keypad, Alt),
// from raw_bytes, up to its q.
std::string TerminalModes(TEmulatorRun& run) {
  if (!run.AwaitEvent("ready")) return "(raw_bytes did not start)";
  // A terminal just started may not take keys yet (seen once, in the first run on a new
  // machine): spaces, until one arrives; the ones that arrive late are dropped below.
  bool typing = false;
  for (int tries = 0; tries < 10 && !typing; ++tries) {
    run.Focus();
    run.Type("space");
    const std::optional<std::string> event = run.NextEvent(1000);
    typing = event && event->starts_with("bytes 20");
  }
  if (!typing) return "(no key arrived)";
  run.Type("Up KP_Enter alt+1 Delete KP_Left q");
  std::string bytes;
  for (;;) {
    while (bytes.starts_with("20")) bytes.erase(0, 2);
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
      if (bytes.compare(at, 2, "71") == 0) return bytes.substr(0, at);
    }
    const std::optional<std::string> event = run.NextEvent();
    if (!event) return bytes + " (no q)";
    if (event->starts_with("bytes ")) bytes += event->substr(6);
  }
}

TEST_P(RealTerminal, KeysScreensResizeAndEnd) {
  const TEmulator& emulator = *GetParam().Emulator;
  // The shell's screen, read once the probe shows where the cells are.
  std::optional<TPicture> shellBefore;
  const auto painted =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(PaintMilliseconds);
  do {
    shellBefore = TakePicture(run_->Window());
  } while ((!shellBefore || !HasGreenRow(*shellBefore)) &&
           std::chrono::steady_clock::now() < painted);
  const std::string modesBefore = TerminalModes(*run_);

  // The probe's colours: where the cells are, and the terminal's palette.
  ASSERT_TRUE(run_->AwaitEvent("start colours"))
      << "the keys' bytes before the game: " << modesBefore
      << "; what the terminal wrote: " << run_->Output();
  ASSERT_TRUE(run_->AwaitEvent("keys"));
  const std::optional<TCalibration> calibration = CalibrateOnColours(*run_);
  ASSERT_TRUE(calibration) << "no colour screen seen";
  calibration_ = *calibration;
  run_->Type("ctrl+x");
  ASSERT_TRUE(shellBefore);
  ASSERT_EQ(BackgroundLetters(*shellBefore, calibration_, GameColumns, 1)[0],
            std::string(GameColumns, 'g'))
      << "no bar on the shell's first row";

  // Every key of the key table.
  ASSERT_TRUE(run_->AwaitEvent("start keys"));
  ASSERT_TRUE(run_->AwaitEvent("keys"));
  std::vector<std::string> kept;
  TActing acting;
  for (const TTableKey& key : TableKeys()) {
    const std::optional<std::vector<int>> codes = ProbeCodes(*run_, key.Typed);
    ASSERT_TRUE(codes) << "the probe read nothing more after " << key.Name;
    const auto keeps =
        std::find_if(emulator.Kept.begin(), emulator.Kept.end(), [&key](const TKeptKey& k) {
          return key.Name == k.Key && (k.OnlyUnder == nullptr || GetParam().Term == k.OnlyUnder);
        });
    if (keeps != emulator.Kept.end()) {
      kept.push_back(key.Name + " (" + keeps->Why + ")");
      continue;
    }
    ++acting.Typed;
    const bool acts = ActsAs(*codes, key.Letter);
    EXPECT_TRUE(acts) << key.Name << " gave " << Listed(*codes) << ", not " << key.Letter;
    if (!acts) acting.Not.push_back(key.Name + " gives " + Listed(*codes));
  }
  if (emulator.Undo != nullptr) run_->Type(emulator.Undo);
  run_->Type("ctrl+x");

  // The help screen and a deal, the notice in a smaller window and the table again.
  ASSERT_TRUE(run_->AwaitEvent("start game"));
  ASSERT_TRUE(run_->AwaitEvent("idle"));
  ExpectScreen("help", Shows("help"));
  run_->Type("Return d");
  ExpectScreen("deal", Shows("deal"));
  const std::optional<std::pair<int, int>> size =
      ShrinkToSmall(*run_, calibration_.Grid, StartColumns, StartRows);
  ASSERT_TRUE(size);
  ExpectScreen("notice", Shows("the notice", NoticeCells()));
  run_->Resize(size->first, size->second);
  ExpectScreen("deal again", Shows("deal"));
  run_->Type("x");
  ASSERT_TRUE(run_->AwaitEvent("end"));

  // A round's end.
  ASSERT_TRUE(run_->AwaitEvent("start game"));
  ASSERT_TRUE(run_->AwaitEvent("idle"));
  run_->Type(RoundEndKeys());
  ExpectScreen("round's end", Shows("round_over"));
  run_->Type("x");
  ASSERT_TRUE(run_->AwaitEvent("end"));

  // The shell's screen, its green bar on the first row, and the terminal's modes as they were.
  ASSERT_TRUE(run_->AwaitEvent("after"));
  // Its first columns: some terminals drop what a smaller window cut off.
  TGoldenCells shell = Uniform('?', '?');
  shell.Backgrounds[0].replace(0, SmallColumns, SmallColumns, 'g');
  ExpectScreen("shell's screen", Shows("the shell's bar", shell));
  const std::string modesAfter = TerminalModes(*run_);
  EXPECT_EQ(modesAfter, modesBefore);
  ExpectScreen("modes", modesAfter == modesBefore ? testing::AssertionSuccess()
                                                  : testing::AssertionFailure());

  const std::string row = TableRow(GetParam(), screens_, acting, kept);
  if (const char* rows = std::getenv("BLACKJACK_TERMINAL_ROWS")) {
    std::ofstream(std::string(rows) + "/" +
                  CaseName(std::string(emulator.Name) + " " + GetParam().Term))
        << row << "\n";
  } else {
    EXPECT_EQ(row, CommittedRow(GetParam()))
        << "doc/terminals.md is not what this terminal does now: `make terminals` writes it anew";
  }
}

// A terminal that ends takes its window with it: ImageMagick's import, once it has said that the
// window is gone, would wait for ever, and every check after it with it.
TEST(WindowPicture, OfAWindowThatIsGoneIsNone) {
  const TXDisplay display;
  ASSERT_TRUE(display.Ready()) << "no free X display from :20 to :39:" << display.Why();
  EXPECT_FALSE(TakePicture("0x3fffff"));
}

// Xvfb tells its number in two writes, the number and then a newline, and ends when it cannot
// write the second: a display taken on the number alone was gone a moment later (seen with two
// suites at once on 2 cores). The fixture's Xvfb makes the moment between the writes long.
TEST(XDisplay, LastsWhenItsNumberComesInTwoWrites) {
  const std::string path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
  const std::string fixtures = std::string(BLACKJACK_SOURCE_DIR) + "/tests/terminals/fixtures";
  setenv("PATH", (fixtures + ":" + path).c_str(), 1);
  const TXDisplay display;
  setenv("PATH", path.c_str(), 1);
  ASSERT_TRUE(display.Ready()) << "no free X display from :20 to :39:" << display.Why();
  // Past the fixture's newline.
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  EXPECT_EQ(
      std::system(("setxkbmap -query -display " + display.Name() + " >/dev/null 2>&1").c_str()), 0)
      << "the display ended";
}

INSTANTIATE_TEST_SUITE_P(Emulators, RealTerminal, testing::ValuesIn(Runs()),
                         [](const testing::TestParamInfo<TRun>& run) {
                           return CaseName(std::string(run.param.Emulator->Name) + " " +
                                           run.param.Term);
                         });

}  // namespace
