// The game in real terminal emulators under a virtual X display, typed into with xdotool: the
// key table's keys as the decoder reads them, the golden screens as the window shows them (each
// cell's background, and its ink in the text's colour), the notice and repaint after a resize,
// and the shell's screen and the terminal's modes after the game.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "support/case_name.h"
#include "terminals/emulator_run.h"
#include "terminals/window_picture.h"
#include "terminals/x_display.h"

namespace {

constexpr int GameColumns = 78;
constexpr int GameRows = 28;
constexpr int PaintMilliseconds = 10000;
// The size that each terminal starts at (tests/terminals/emulators.cpp), and the one it is made
// smaller to.
constexpr int StartColumns = 84;
constexpr int StartRows = 30;
constexpr int SmallColumns = 60;
constexpr int SmallRows = 20;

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

// The golden file's section of backgrounds, or its text as ink: each non-blank cell's text colour.
struct TGoldenCells {
  std::vector<std::string> Backgrounds;
  std::vector<std::string> Ink;
};
TGoldenCells ReadGoldenCells(const std::string& name) {
  std::ifstream file(std::string(BLACKJACK_SOURCE_DIR) + "/tests/golden/" + name + ".screen");
  std::map<std::string, std::vector<std::string>> sections;
  std::string section;
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with('|')) {
      sections[section].push_back(line.substr(1, line.size() - 2));
    } else {
      section = line;
    }
  }
  TGoldenCells cells{.Backgrounds = sections["backgrounds"], .Ink = sections["text colours"]};
  // A cursor shown: what a terminal draws there is its own.
  int cursorColumn = 0;
  int cursorRow = 0;
  if (std::sscanf(section.c_str(), "cursor %d,%d shown", &cursorColumn, &cursorRow) == 2 &&
      section.ends_with(" shown") && cursorRow >= 1 &&
      cursorRow <= static_cast<int>(cells.Ink.size())) {
    const auto row = static_cast<std::size_t>(cursorRow - 1);
    const auto column = static_cast<std::size_t>(cursorColumn - 1);
    cells.Backgrounds[row][column] = '?';
    cells.Ink[row][column] = '?';
  }
  const std::vector<std::string>& text = sections["text"];
  for (std::size_t row = 0; row < cells.Ink.size() && row < text.size(); ++row) {
    // The text is UTF-8: one cell a character, its continuation bytes no cell.
    std::size_t column = 0;
    for (const char byte : text[row]) {
      if ((static_cast<unsigned char>(byte) & 0xC0) == 0x80) continue;
      if (byte == ' ' && column < cells.Ink[row].size()) cells.Ink[row][column] = ' ';
      ++column;
    }
  }
  return cells;
}

// Cells all of one background and one ink.
TGoldenCells Uniform(char background, char ink) {
  return {.Backgrounds = std::vector(GameRows, std::string(GameColumns, background)),
          .Ink = std::vector(GameRows, std::string(GameColumns, ink))};
}

// Whether the cells seen are the cells wanted, where a ? stands for any; with dimmer, a dim colour
// seen stands for its bright one too (a thin glyph's ink, see InkLetters).
bool Match(const std::vector<std::string>& seen, const std::vector<std::string>& want,
           bool dimmer = false) {
  if (seen.size() != want.size()) return false;
  for (std::size_t row = 0; row < seen.size(); ++row) {
    if (seen[row].size() != want[row].size()) return false;
    for (std::size_t column = 0; column < seen[row].size(); ++column) {
      const char wanted = want[row][column];
      const char got = seen[row][column];
      const bool dim = dimmer && std::isupper(wanted) != 0 && got == std::tolower(wanted);
      if (wanted != '?' && wanted != got && !dim) return false;
    }
  }
  return true;
}

std::string Colours(const std::vector<TPixel>& palette) {
  std::string list;
  for (const TPixel pixel : palette) {
    std::array<char, 8> hex{};
    std::snprintf(hex.data(), hex.size(), "%02x%02x%02x", pixel.Red, pixel.Green, pixel.Blue);
    if (!list.empty()) list += ' ';
    list += hex.data();
  }
  return list;
}

// The rows that differ, each as seen and as wanted.
std::string Differences(const std::string& what, const std::vector<std::string>& seen,
                        const std::vector<std::string>& want) {
  std::string rows;
  for (std::size_t row = 0; row < want.size(); ++row) {
    const std::string got = row < seen.size() ? seen[row] : "";
    if (Match({got}, {want[row]})) continue;
    rows.append("  ").append(what).append(", row ").append(std::to_string(row + 1));
    rows.append("\n    seen:   |").append(got).append("|\n    wanted: |").append(want[row]);
    rows.append("|\n");
  }
  return rows;
}

// A key of the game's key table: its name, the letter it acts as, and how xdotool types it.
struct TTableKey {
  std::string Name;
  char Letter;
  std::string Typed;
};

// xdotool's name of a key as the README names it: "Ctrl+Shift+keypad +" is ctrl+shift+KP_Add. The
// keypad's digits as X has them with Num Lock off, as the display starts (KP_4 is the same key
// with Num Lock on, and xdotool would press Shift for it).
std::string Typed(const std::string& name) {
  static const std::map<std::string, std::string> Modifiers = {
      {"Ctrl", "ctrl"}, {"Alt", "alt"}, {"Shift", "shift"}};
  static const std::map<std::string, std::string> Keys = {{"keypad +", "KP_Add"},
                                                          {"keypad 4", "KP_Left"}};
  std::string typed;
  std::string rest = name;
  for (std::size_t plus = rest.find('+'); plus != std::string::npos && plus > 0;
       plus = rest.find('+')) {
    const auto modifier = Modifiers.find(rest.substr(0, plus));
    if (modifier == Modifiers.end()) break;
    typed += modifier->second + "+";
    rest.erase(0, plus + 1);
  }
  const auto key = Keys.find(rest);
  return typed + (key == Keys.end() ? rest : key->second);
}

// The letters in both cases, and the keys that act as letters as the README lists them (the list
// that `make keys` writes from the decoder's tables).
std::vector<TTableKey> TableKeys() {
  std::vector<TTableKey> keys;
  for (const char letter : std::string("NDHSX")) {
    keys.push_back({std::string(1, letter), letter,
                    "shift+" + std::string(1, static_cast<char>(std::tolower(letter)))});
    keys.push_back({std::string(1, static_cast<char>(std::tolower(letter))), letter,
                    std::string(1, static_cast<char>(std::tolower(letter)))});
  }
  std::ifstream readme(std::string(BLACKJACK_SOURCE_DIR) + "/README.md");
  bool inList = false;
  for (std::string line; std::getline(readme, line);) {
    if (line == "<!-- keys begin -->") inList = true;
    if (line == "<!-- keys end -->") break;
    // "| N (new match) | Alt+F7, Ctrl+keypad + |"
    if (!inList || line.size() < 5 || line[0] != '|' || line[2] == '-' || line[2] == 'L') continue;
    const std::size_t from = line.find("| ", 2) + 2;
    std::istringstream list(line.substr(from, line.rfind(" |") - from));
    for (std::string name; std::getline(list >> std::ws, name, ',');) {
      keys.push_back({name, line[2], Typed(name)});
    }
  }
  return keys;
}

// Whether the codes are what the key's letter takes: the letter itself, or 0 and a second code
// that is the letter's.
bool ActsAs(const std::vector<int>& codes, char letter) {
  const int last = codes.empty() ? 0 : codes.back();
  const bool named = codes.size() == 2 && codes[0] == 0;
  return (codes.size() == 1 || named) && std::toupper(last) == letter;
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

  // The picture, taken again until the cells match (the terminal paints after it reads), or the
  // last one when they do not in time.
  testing::AssertionResult Shows(const std::string& golden) {
    return Shows(golden, ReadGoldenCells(golden));
  }
  testing::AssertionResult Shows(const std::string& golden, const TGoldenCells& want) {
    std::string got;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(PaintMilliseconds);
    do {
      const std::optional<TPicture> picture = TakePicture(run_->Window());
      if (!picture) continue;
      const TGoldenCells seen{
          .Backgrounds = BackgroundLetters(*picture, calibration_, GameColumns, GameRows),
          .Ink = InkLetters(*picture, calibration_, GameColumns, GameRows)};
      if (Match(seen.Backgrounds, want.Backgrounds) && Match(seen.Ink, want.Ink, true)) {
        return testing::AssertionSuccess();
      }
      got = Differences("background", seen.Backgrounds, want.Backgrounds) +
            Differences("ink", seen.Ink, want.Ink);
    } while (std::chrono::steady_clock::now() < deadline);
    return testing::AssertionFailure()
           << "the window does not show " << golden << ":\n"
           << got << "(text colours " << Colours(calibration_.TextPalette) << ", backgrounds "
           << Colours(calibration_.Palette) << "; cells of " << calibration_.Grid.CellWidth << "x"
           << calibration_.Grid.CellHeight << " from " << calibration_.Grid.Left << ","
           << calibration_.Grid.Top << ")";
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
  run.Type("Up KP_Enter alt+1 Delete KP_Left q");
  std::string bytes;
  for (;;) {
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
      if (bytes.compare(at, 2, "71") == 0) return bytes.substr(0, at);
    }
    const std::optional<std::string> event = run.NextEvent();
    if (!event) return bytes + " (no q)";
    if (event->starts_with("bytes ")) bytes += event->substr(6);
  }
}

// The codes that the probe read for a key, up to the full stop typed after it.
std::optional<std::vector<int>> ProbeCodes(TEmulatorRun& run, const std::string& typed) {
  run.Type(typed + " period");
  std::vector<int> codes;
  for (;;) {
    const std::optional<std::string> event = run.NextEvent(5000);
    if (!event) return std::nullopt;
    if (!event->starts_with("keys")) continue;
    std::istringstream in(event->substr(4));
    for (int code = 0; in >> code;) {
      if (code == '.') return codes;
      codes.push_back(code);
    }
  }
}

std::string Listed(const std::vector<int>& codes) {
  std::string list;
  for (const int code : codes) {
    if (!list.empty()) list += ' ';
    list += std::to_string(code);
  }
  return "[" + list + "]";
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
  ASSERT_TRUE(run_->AwaitEvent("start colours"));
  ASSERT_TRUE(run_->AwaitEvent("keys"));
  std::optional<TCalibration> calibration;
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(PaintMilliseconds);
  for (std::optional<TCellGrid> last; std::chrono::steady_clock::now() < deadline;) {
    const std::optional<TPicture> picture = TakePicture(run_->Window());
    calibration = picture ? Calibrate(*picture) : std::nullopt;
    // Twice the same: the screen was whole in the first picture.
    if (calibration && last && last->Left == calibration->Grid.Left &&
        last->Top == calibration->Grid.Top && last->CellWidth == calibration->Grid.CellWidth &&
        last->CellHeight == calibration->Grid.CellHeight) {
      break;
    }
    last = calibration ? std::optional(calibration->Grid) : std::nullopt;
  }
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
  const std::optional<std::pair<int, int>> size = run_->Size();
  ASSERT_TRUE(size);
  const TCellGrid& grid = calibration_.Grid;
  run_->Resize(size->first - (StartColumns - SmallColumns) * grid.CellWidth,
               size->second - (StartRows - SmallRows) * grid.CellHeight);
  // The notice's cells, and none of the table's: what lies beyond the smaller window is the
  // terminal's own (a scrollbar, say).
  TGoldenCells notice = Uniform('?', '?');
  for (int row = 0; row < SmallRows; ++row) {
    notice.Backgrounds[static_cast<std::size_t>(row)].replace(0, SmallColumns, SmallColumns, 'k');
  }
  ExpectScreen("notice", Shows("the notice", notice));
  run_->Resize(size->first, size->second);
  ExpectScreen("deal again", Shows("deal"));
  run_->Type("x");
  ASSERT_TRUE(run_->AwaitEvent("end"));

  // A round's end.
  ASSERT_TRUE(run_->AwaitEvent("start game"));
  ASSERT_TRUE(run_->AwaitEvent("idle"));
  std::string matches;
  for (int match = 0; match < 16; ++match) matches += " n";
  run_->Type("Return" + matches + " d s");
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

INSTANTIATE_TEST_SUITE_P(Emulators, RealTerminal, testing::ValuesIn(Runs()),
                         [](const testing::TestParamInfo<TRun>& run) {
                           return CaseName(std::string(run.param.Emulator->Name) + " " +
                                           run.param.Term);
                         });

}  // namespace
