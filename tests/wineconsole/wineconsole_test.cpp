// The Windows game and probe in wine's console window (wineconsole) under a virtual X display,
// typed into with xdotool as the real terminals are (tests/terminals/): every key of the key
// table as the decoder reads it, the golden screens' colours from the window's picture, the
// notice in a smaller window and the table whole again, and what the console shows after X.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <string>

#include "terminals/emulator_run.h"
#include "terminals/terminal_checks.h"
#include "terminals/x_display.h"

namespace {

// The rows of the console window that the game gives back.
constexpr std::size_t PlayerRows = 25;
// The first run makes the test's wine prefix, which takes wine many seconds.
constexpr int StartMilliseconds = 120000;

// wine's console window, started as the harness starts a terminal: start.sh runs it on
// inside.cmd, with the window's title in its place. wine delivers every key of the key table.
const TEmulator& WineConsole() {
  static const TEmulator Console{
      .Name = "wineconsole",
      .Packages = {"wine"},
      .Arguments = {"sh", BLACKJACK_SOURCE_DIR "/tests/wineconsole/start.sh", "{title}"},
      .CommandOption = "--",
      .OwnTerm = "",
      .Kept = {}};
  return Console;
}

// The window, its probe and games, and the test's wine server, ended when the test ends.
// NOLINTNEXTLINE(readability-identifier-naming): a test suite, named as its tests are
class Wineconsole : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(std::getenv("BLACKJACK_WINDOWS_BIN_DIR"), nullptr) << "no Windows build named";
    ASSERT_TRUE(display_.Ready()) << "no free X display from :20 to :39:" << display_.Why();
    run_ = std::make_unique<TEmulatorRun>(WineConsole(), "");
    ASSERT_TRUE(run_->AwaitEvent("shell", StartMilliseconds)) << "wineconsole did not start";
    ASSERT_FALSE(run_->Window().empty()) << "no window";
  }
  void TearDown() override {
    run_.reset();
    if (const char* bin = std::getenv("BLACKJACK_WINDOWS_BIN_DIR")) {
      CommandOutput(std::string("WINEPREFIX='") + bin +
                    "/wineprefix-wineconsole' wineserver -k 2>&1");
    }
  }

  testing::AssertionResult Shows(const std::string& golden) {
    return ::Shows(*run_, calibration_, golden, ReadGoldenCells(golden));
  }

  TXDisplay display_;
  std::unique_ptr<TEmulatorRun> run_;
  TCalibration calibration_;
};

TEST_F(Wineconsole, KeysScreensResizeAndEnd) {
  // The probe's colours: where the cells are, and the console's palette.
  ASSERT_TRUE(run_->AwaitEvent("start colours"));
  ASSERT_TRUE(run_->AwaitEvent("keys"));
  const std::optional<TCalibration> calibration = CalibrateOnColours(*run_);
  ASSERT_TRUE(calibration) << "no colour screen seen";
  calibration_ = *calibration;
  run_->Type("ctrl+x");

  // Every key of the key table: wine keeps none for itself.
  ASSERT_TRUE(run_->AwaitEvent("start keys"));
  ASSERT_TRUE(run_->AwaitEvent("keys"));
  for (const TTableKey& key : TableKeys()) {
    const std::optional<std::vector<int>> codes = ProbeCodes(*run_, key.Typed);
    ASSERT_TRUE(codes) << "the probe read nothing more after " << key.Name;
    EXPECT_TRUE(ActsAs(*codes, key.Letter))
        << key.Name << " gave " << Listed(*codes) << ", not " << key.Letter;
  }
  run_->Type("ctrl+x");

  // The help screen and a deal, the notice in a smaller window and the table again.
  ASSERT_TRUE(run_->AwaitEvent("start game"));
  ASSERT_TRUE(run_->AwaitEvent("idle"));
  EXPECT_TRUE(Shows("help"));
  run_->Type("Return d");
  EXPECT_TRUE(Shows("deal"));
  const std::optional<std::pair<int, int>> size =
      ShrinkToSmall(*run_, calibration_.Grid, GameColumns, GameRows);
  ASSERT_TRUE(size);
  EXPECT_TRUE(::Shows(*run_, calibration_, "the notice", NoticeCells()));
  run_->Resize(size->first, size->second);
  EXPECT_TRUE(Shows("deal"));
  run_->Type("x");
  ASSERT_TRUE(run_->AwaitEvent("end"));

  // A round's end.
  ASSERT_TRUE(run_->AwaitEvent("start game"));
  ASSERT_TRUE(run_->AwaitEvent("idle"));
  run_->Type(RoundEndKeys());
  EXPECT_TRUE(Shows("round_over"));
  run_->Type("x");
  // The game's end is sent once it has given the console back.
  ASSERT_TRUE(run_->AwaitEvent("end"));

  // After X, wine's console leaves the table on the screen: it does not repaint the buffer that
  // the game switches back to, where Windows' console shows that buffer's own text again. The
  // window is the player's 80x25 again, so the legend's rows are out of view.
  TGoldenCells left = ReadGoldenCells("round_over");
  for (std::size_t row = PlayerRows; row < left.Backgrounds.size(); ++row) {
    left.Backgrounds[row].assign(GameColumns, '?');
    left.Ink[row].assign(GameColumns, '?');
  }
  EXPECT_TRUE(::Shows(*run_, calibration_, "the table left after X", left));
  run_->Type("Return");
}

}  // namespace
