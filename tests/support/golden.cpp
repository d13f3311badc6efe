#include "support/golden.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/screen_text.h"

namespace {

std::string GoldenPath(const std::string& name) {
  return std::string(BLACKJACK_SOURCE_DIR) + "/tests/golden/" + name + ".screen";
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

testing::AssertionResult MatchesGolden(const TWindow& window, const std::string& name) {
  const std::string actual = ScreenDump(window);
  const std::string path = GoldenPath(name);
  if (std::getenv("BLACKJACK_REGENERATE") != nullptr) {
    std::ofstream(path, std::ios::binary) << actual;
    return testing::AssertionSuccess() << "regenerated " << path;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) return testing::AssertionFailure() << "no golden file " << path;
  std::ostringstream expected;
  expected << file.rdbuf();
  if (expected.str() == actual) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the screen differs from " << path << "; it is:\n"
                                     << actual;
}
