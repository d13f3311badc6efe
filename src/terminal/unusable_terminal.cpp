#include "terminal/unusable_terminal.h"

#include <algorithm>

#include "console/utf8.h"

namespace {

struct TProblemText {
  TTerminalProblem Problem;
  std::string_view Text;  // {} stands for the terminal's type
  std::string_view WayOut;
};

constexpr std::string_view SetType =
    "set TERM to your terminal's type (for example TERM=xterm-256color)";

constexpr TProblemText ProblemTexts[] = {
    {TTerminalProblem::TypeUnset, "TERM is not set or is empty, so the terminal's type is unknown",
     SetType},
    {TTerminalProblem::TypeUnknown, "the terminal type '{}' is unknown (it has no terminfo entry)",
     SetType},
    {TTerminalProblem::CannotPlaceCursor, "the terminal type '{}' cannot place the cursor",
     SetType},
    {TTerminalProblem::CannotStart, "the terminal of type '{}' cannot be started", SetType},
};

// C0, DEL and C1: the controls that a terminal would act on.
bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// General category Cf of Unicode 17.0 (extracted/DerivedGeneralCategory.txt, the section
// General_Category=Format: 170 code points in 21 ranges), checked against this machine's
// UnicodeData.txt by the unit test.
struct TCodeRange {
  char32_t First, Last;
};
constexpr TCodeRange FormatCharacters[] = {
    {0x00AD, 0x00AD},    // soft hyphen
    {0x0600, 0x0605},    // Arabic number signs
    {0x061C, 0x061C},    // Arabic letter mark
    {0x06DD, 0x06DD},    // Arabic end of ayah
    {0x070F, 0x070F},    // Syriac abbreviation mark
    {0x0890, 0x0891},    // Arabic pound and piastre marks above
    {0x08E2, 0x08E2},    // Arabic disputed end of ayah
    {0x180E, 0x180E},    // Mongolian vowel separator
    {0x200B, 0x200F},    // zero width space, joiners, left-to-right and right-to-left marks
    {0x202A, 0x202E},    // bidirectional embeddings and overrides
    {0x2060, 0x2064},    // word joiner, invisible operators
    {0x2066, 0x206F},    // bidirectional isolates, deprecated format characters
    {0xFEFF, 0xFEFF},    // zero width no-break space (byte order mark)
    {0xFFF9, 0xFFFB},    // interlinear annotation
    {0x110BD, 0x110BD},  // Kaithi number sign
    {0x110CD, 0x110CD},  // Kaithi number sign above
    {0x13430, 0x1343F},  // Egyptian hieroglyph format controls
    {0x1BCA0, 0x1BCA3},  // shorthand format controls
    {0x1D173, 0x1D17A},  // musical symbol beams, ties, slurs and phrases
    {0xE0001, 0xE0001},  // language tag
    {0xE0020, 0xE007F},  // tag characters
};

// TERM comes from outside: a control or format character becomes one '?', and so does each byte
// outside well-formed UTF-8 (a terminal of 8-bit characters would take 0x9B for CSI).
std::string Printable(std::string_view text) {
  std::string shown;
  while (!text.empty()) {
    const TUtf8Character character = DecodeUtf8(text);
    const std::size_t length = std::max<std::size_t>(character.Length, 1);
    const bool printable =
        character.Length > 0 && !IsControl(character.Code) && !IsFormatCharacter(character.Code);
    shown += printable ? text.substr(0, length) : std::string_view("?");
    text.remove_prefix(length);
  }
  return shown;
}

}  // namespace

std::string ProblemMessage(TTerminalProblem problem, std::string_view type) {
  if (problem == TTerminalProblem::OutOfMemory) return std::string(MemoryMessage);
  for (const TProblemText& entry : ProblemTexts) {
    if (entry.Problem != problem) continue;
    std::string message =
        "blackjack: " + std::string(entry.Text) + "; " + std::string(entry.WayOut);
    if (const auto at = message.find("{}"); at != std::string::npos) {
      message.replace(at, 2, Printable(type));
    }
    return message;
  }
  return {};
}

bool IsFormatCharacter(char32_t c) {
  for (const TCodeRange& range : FormatCharacters) {
    if (c >= range.First && c <= range.Last) return true;
  }
  return false;
}
