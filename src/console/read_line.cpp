#include "console/read_line.h"

#include "console/control_codes.h"

namespace {
// As long as a line could be at most on a PC console.
constexpr std::size_t LongestLine = 255;
}  // namespace

std::optional<std::string> ReadLine(TWindow& window, TKeySource& keys) {
  std::string line;
  while (const auto code = keys.ReadKeyCode()) {
    const char key = static_cast<char>(*code);
    if (*code == 0) {
      if (!keys.ReadKeyCode()) break;  // the extended key's second code means nothing here
    } else if (*code == control_code::Enter || *code == control_code::LineFeed) {
      window.WriteLine("");
      return line;
    } else if (*code == control_code::Backspace && !line.empty()) {
      line.pop_back();
      window.EraseBack();
    } else if (*code == control_code::Escape) {
      for (; !line.empty(); line.pop_back()) window.EraseBack();
    } else if (*code >= 32 && *code < 127 && line.size() < LongestLine) {
      line += key;
      window.WriteText(key);
    }
  }
  return std::nullopt;
}
