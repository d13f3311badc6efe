/*
 * Turns golden files, window pictures and key codes into forms that can be compared. A screen is a
 * grid with one letter for each cell's background and one for its ink; Shows reads such a grid
 * from the window again and again until it matches the wanted one or time runs out. It needs the
 * cell grid and palettes that CalibrateOnColours measures, so that has to run first, while the
 * colour screen is up. For keys, TableKeys gives what to type, ProbeCodes types it and collects
 * the codes, and ActsAs judges them.
 */
#include "terminals/terminal_checks.h"

#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

// A line that starts with | is a row of the current section, and any other line starts a section.
// A file that cannot be opened gives empty grids, not an error.
TGoldenCells ReadGoldenCells(const std::string& name) {
  std::ifstream file(std::string(BLACKJACK_SOURCE_DIR) + "/tests/golden/" + name + ".screen");
  std::map<std::string, std::vector<std::string>> sections;
  std::string section;
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with('|')) {
      sections[section].push_back(line.substr(1, line.size() - 2));
    } else {
      // After the loop this still holds the last such line of the file, which is where the cursor
      // is read from below; the cursor's line must therefore stay the last one that is not a row.
      section = line;
    }
  }
  TGoldenCells cells{.Backgrounds = sections["backgrounds"], .Ink = sections["text colours"]};
  // A cursor shown: what a terminal draws there is its own.
  int cursorColumn = 0;
  int cursorRow = 0;
  // sscanf returns 2 as soon as both numbers are read, whatever follows them, so the ending is
  // checked apart. The column comes first and both count from 1: "cursor 5,3 shown" means index 4
  // of row index 2.
  if (std::sscanf(section.c_str(), "cursor %d,%d shown", &cursorColumn, &cursorRow) == 2 &&
      section.ends_with(" shown") && cursorRow >= 1 &&
      cursorRow <= static_cast<int>(cells.Ink.size())) {
    const auto row = static_cast<std::size_t>(cursorRow - 1);
    const auto column = static_cast<std::size_t>(cursorColumn - 1);
    cells.Backgrounds[row][column] = '?';
    cells.Ink[row][column] = '?';
  }
  const std::vector<std::string>& text = sections["text"];
  // A space has a text colour in the golden file but draws no ink, so its cell is wanted blank.
  for (std::size_t row = 0; row < cells.Ink.size() && row < text.size(); ++row) {
    // The text is UTF-8: one cell a character, its continuation bytes no cell.
    std::size_t column = 0;
    // For example, the three bytes E2 99 A0 are one character: the first moves the column on, and
    // the other two are skipped.
    for (const char byte : text[row]) {
      if ((static_cast<unsigned char>(byte) & 0xC0) == 0x80) continue;
      if (byte == ' ' && column < cells.Ink[row].size()) cells.Ink[row][column] = ' ';
      ++column;
    }
  }
  return cells;
}

TGoldenCells Uniform(char background, char ink) {
  return {.Backgrounds = std::vector(GameRows, std::string(GameColumns, background)),
          .Ink = std::vector(GameRows, std::string(GameColumns, ink))};
}

// The golden screen round_over is compared after exactly these keys, so the two have to change
// together.
std::string RoundEndKeys() {
  std::string keys = "Return";
  for (int match = 0; match < 16; ++match) keys += " n";
  return keys + " d s";
}

// The grid keeps the game's full size, since Match refuses grids of different sizes; what lies
// outside the small window is left as ?. The ink is ? throughout, so only the background of the
// small area is checked, not the notice's words.
TGoldenCells NoticeCells() {
  TGoldenCells notice = Uniform('?', '?');
  for (int row = 0; row < SmallRows; ++row) {
    notice.Backgrounds[static_cast<std::size_t>(row)].replace(0, SmallColumns, SmallColumns, 'k');
  }
  return notice;
}

// Takes whole cells off the present size, so any border around the cells stays as it was: ten
// columns fewer at 8 pixels a cell make the window 80 pixels narrower. The columns and rows passed
// must be those the window has now. Returns the old size for restoring it later, or nothing, with
// no resize, when the size cannot be read.
std::optional<std::pair<int, int>> ShrinkToSmall(TEmulatorRun& run, const TCellGrid& grid,
                                                 int columns, int rows) {
  const std::optional<std::pair<int, int>> size = run.Size();
  if (size) {
    run.Resize(size->first - (columns - SmallColumns) * grid.CellWidth,
               size->second - (rows - SmallRows) * grid.CellHeight);
  }
  return size;
}

namespace {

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
      // Works one way only: a wanted R accepts a seen r, but a wanted r does not accept R.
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
  // Takes modifiers off the front one at a time. "Ctrl+keypad +" gives "ctrl+" and leaves "keypad
  // +", whose own plus follows no modifier and so ends the loop. A plus at the very start is the
  // key itself, hence the test for plus > 0.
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

}  // namespace

// The letters in both cases, and the keys that act as letters as the README lists them (the list
// that `make keys` writes from the decoder's tables).
std::vector<TTableKey> TableKeys() {
  std::vector<TTableKey> keys;
  for (const char letter : std::string("NDHSX")) {
    // Both cases carry the upper-case letter, which is what ActsAs compares with.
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
    // In the example above the second "| " is at 16, so the names start at 18 and end before the
    // closing " |". They are split at commas, with the space after each comma dropped.
    const std::size_t from = line.find("| ", 2) + 2;
    std::istringstream list(line.substr(from, line.rfind(" |") - from));
    for (std::string name; std::getline(list >> std::ws, name, ',');) {
      keys.push_back({name, line[2], Typed(name)});
    }
  }
  return keys;
}

// Accepts the letter in either case, alone or after a single 0: {110} and {0, 78} both act as N,
// while {27, 110} and an empty list do not. The letter passed must be upper case.
bool ActsAs(const std::vector<int>& codes, char letter) {
  const int last = codes.empty() ? 0 : codes.back();
  const bool named = codes.size() == 2 && codes[0] == 0;
  return (codes.size() == 1 || named) && std::toupper(last) == letter;
}

// The period typed after the key marks the end of its codes, so a key that sends nothing gives an
// empty list at once instead of a timeout. Codes may be spread over several events: "keys 0 78"
// and then "keys 46" give {0, 78}. Nothing is returned if an event fails to come within five
// seconds of the one before.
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

testing::AssertionResult Shows(TEmulatorRun& run, const TCalibration& calibration,
                               const std::string& golden, const TGoldenCells& want) {
  std::string got;
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(PaintMilliseconds);
  do {
    const std::optional<TPicture> picture = TakePicture(run.Window());
    // In a do-while loop, continue goes to the condition, so the deadline holds even when no
    // picture can be taken.
    if (!picture) continue;
    const TGoldenCells seen{
        .Backgrounds = BackgroundLetters(*picture, calibration, GameColumns, GameRows),
        .Ink = InkLetters(*picture, calibration, GameColumns, GameRows)};
    if (Match(seen.Backgrounds, want.Backgrounds) && Match(seen.Ink, want.Ink, true)) {
      return testing::AssertionSuccess();
    }
    got = Differences("background", seen.Backgrounds, want.Backgrounds) +
          Differences("ink", seen.Ink, want.Ink);
  } while (std::chrono::steady_clock::now() < deadline);
  return testing::AssertionFailure()
         << "the window does not show " << golden << ":\n"
         << got << "(text colours " << Colours(calibration.TextPalette) << ", backgrounds "
         << Colours(calibration.Palette) << "; cells of " << calibration.Grid.CellWidth << "x"
         << calibration.Grid.CellHeight << " from " << calibration.Grid.Left << ","
         << calibration.Grid.Top << ")";
}

std::optional<TCalibration> CalibrateOnColours(TEmulatorRun& run) {
  std::optional<TCalibration> calibration;
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(PaintMilliseconds);
  for (std::optional<TCellGrid> last; std::chrono::steady_clock::now() < deadline;) {
    const std::optional<TPicture> picture = TakePicture(run.Window());
    calibration = picture ? Calibrate(*picture) : std::nullopt;
    // Twice the same: the screen was whole in the first picture.
    if (calibration && last && *last == calibration->Grid) {
      return calibration;
    }
    // A picture that cannot be calibrated clears this, so the two equal grids must come from
    // pictures taken one right after the other.
    last = calibration ? std::optional(calibration->Grid) : std::nullopt;
  }
  return std::nullopt;
}
