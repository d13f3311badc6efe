#include "console/read_line.h"

namespace {
constexpr char Enter = 13;
// Some terminals (tmux among them) send a line feed for the keypad's Enter key.
constexpr char LineFeed = 10;
constexpr char Backspace = 8;
constexpr char Escape = 27;
// As long as a line could be at most on a PC console.
constexpr std::size_t LongestLine = 255;
}  // namespace

std::optional<std::string> ReadLine(TWindow& window, TKeySource& keys) {
  std::string line;
  while (const auto code = keys.ReadKeyCode()) {
    const char key = static_cast<char>(*code);
    if (*code == 0) {
      if (!keys.ReadKeyCode()) break;  // the extended key's second code means nothing here
    } else if (key == Enter || key == LineFeed) {
      window.WriteLine("");
      return line;
    } else if (key == Backspace && !line.empty()) {
      line.pop_back();
      window.EraseBack();
    } else if (key == Escape) {
      for (; !line.empty(); line.pop_back()) window.EraseBack();
    } else if (*code >= 32 && *code < 127 && line.size() < LongestLine) {
      line += key;
      window.WriteText(key);
    }
  }
  return std::nullopt;
}
