/*
 * Turns a window into plain text and compares it with a stored file, or rewrites that file on
 * request. MatchesGolden makes its text with ScreenDump, while CellsMatchGolden is given it and
 * leaves out the stored cursor line. Both end in SameDump, which looks for the first difference
 * only when the texts are unequal.
 */
#include "support/golden.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "support/screen_text.h"

namespace {

std::string GoldenPath(const std::string& name) {
  return std::string(BLACKJACK_SOURCE_DIR) + "/tests/golden/" + name + ".screen";
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Where two screen dumps first differ: the section and its row, the column of the first cell
// that differs, and both rows. A row of cells is written "|...|", so the column is the index of
// the first differing character; any other line (a section's title, the cursor) is shown whole.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  const std::vector<std::string> want = Lines(expected);
  const std::vector<std::string> got = Lines(actual);
  std::string section = "the start";
  int row = 0;
  // Runs to the end of the longer dump, so one that stops early differs at its first missing line.
  for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
    const std::string wanted = i < want.size() ? want[i] : "(nothing)";
    const std::string drawn = i < got.size() ? got[i] : "(nothing)";
    // The golden side alone decides the kind of line; past its end, "(nothing)" counts as a title
    // and is reported by line number.
    const bool cells = wanted.starts_with('|');
    if (cells) {
      ++row;
    } else {
      section = wanted;
      row = 0;
    }
    if (wanted == drawn) continue;
    std::ostringstream out;
    if (cells) {
      // The opening bar takes index 0, so "|AB|" against "|AC|" stops at 2, the second column.
      std::size_t column = 0;
      while (column < wanted.size() && column < drawn.size() && wanted[column] == drawn[column]) {
        ++column;
      }
      out << section << ", row " << row << ", column " << column << " differs";
    } else {
      out << "line " << i + 1 << " differs";
    }
    out << "\n  golden: " << wanted << "\n  drawn:  " << drawn;
    return out.str();
  }
  // Reached when the texts differ only in what Lines drops, such as the final newline.
  return "no difference";
}

void AddSection(std::ostringstream& out, const char* title, const std::vector<std::string>& rows) {
  out << title << "\n";
  for (const std::string& row : rows) out << "|" << row << "|\n";
}

}  // namespace

std::string ScreenDump(const TWindow& window) {
  std::ostringstream out;
  AddSection(out, "text", TextRows(window));
  AddSection(out, "text colours", TextColourRows(window));
  AddSection(out, "backgrounds", BackgroundRows(window));
  out << "cursor " << window.CursorColumn() << "," << window.CursorRow()
      << (window.CursorVisible() ? " shown" : " hidden") << "\n";
  return out.str();
}

namespace {

// An empty file gives an empty string, and only one that cannot be opened gives nullopt, which the
// callers report as missing.
std::optional<std::string> ReadGolden(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

testing::AssertionResult SameDump(const std::string& expected, const std::string& actual,
                                  const std::string& path) {
  if (expected == actual) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "the screen differs from " << path << ": " << FirstDifference(expected, actual);
}

}  // namespace

testing::AssertionResult MatchesGolden(const TWindow& window, const std::string& name) {
  const std::string actual = ScreenDump(window);
  const std::string path = GoldenPath(name);
  // The variable only has to be set, whatever its value; the result is then a success without any
  // comparison.
  if (std::getenv("BLACKJACK_REGENERATE") != nullptr) {
    std::ofstream(path, std::ios::binary) << actual;
    return testing::AssertionSuccess() << "regenerated " << path;
  }
  const std::optional<std::string> expected = ReadGolden(path);
  if (!expected) return testing::AssertionFailure() << "no golden file " << path;
  return SameDump(*expected, actual, path);
}

testing::AssertionResult CellsMatchGolden(const std::string& cells, const std::string& name) {
  const std::string path = GoldenPath(name);
  const std::optional<std::string> expected = ReadGolden(path);
  if (!expected) return testing::AssertionFailure() << "no golden file " << path;
  // The last "cursor " starts the line that ScreenDump writes at the end. Without one, rfind gives
  // npos and substr keeps the whole text.
  return SameDump(expected->substr(0, expected->rfind("cursor ")), cells, path);
}
