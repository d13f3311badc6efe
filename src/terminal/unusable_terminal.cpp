#include "terminal/unusable_terminal.h"

#include "terminal/utf8.h"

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

// The well-formed UTF-8 sequences by their first two bytes (the rest are all 80..BF), and whether
// the character is printable: C0, DEL and C1 are controls that a terminal would act on.
struct TSequence {
  unsigned char FirstLow, FirstHigh, SecondLow, SecondHigh;
  std::size_t Length;
  bool Printable;
};
constexpr TSequence Sequences[] = {
    {0x00, 0x1F, 0, 0, 1, false},        // C0
    {0x20, 0x7E, 0, 0, 1, true},         // printable ASCII
    {0x7F, 0x7F, 0, 0, 1, false},        // DEL
    {0xC2, 0xC2, 0x80, 0x9F, 2, false},  // C1, U+0080..U+009F
    {0xC2, 0xC2, 0xA0, 0xBF, 2, true},   // U+00A0..U+00BF
    {0xC3, 0xDF, 0x80, 0xBF, 2, true},   // ..U+07FF
    {0xE0, 0xE0, 0xA0, 0xBF, 3, true},   // U+0800..U+0FFF
    {0xE1, 0xEC, 0x80, 0xBF, 3, true},   // ..U+CFFF
    {0xED, 0xED, 0x80, 0x9F, 3, true},   // ..U+D7FF, short of the surrogates
    {0xEE, 0xEF, 0x80, 0xBF, 3, true},   // U+E000..U+FFFF
    {0xF0, 0xF0, 0x90, 0xBF, 4, true},   // U+10000..U+3FFFF
    {0xF1, 0xF3, 0x80, 0xBF, 4, true},   // ..U+FFFFF
    {0xF4, 0xF4, 0x80, 0x8F, 4, true},   // ..U+10FFFF
};

bool InRange(char c, unsigned char low, unsigned char high) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= low && byte <= high;
}

// The well-formed sequence that starts text, if any.
const TSequence* SequenceAt(std::string_view text) {
  for (const TSequence& sequence : Sequences) {
    if (!InRange(text[0], sequence.FirstLow, sequence.FirstHigh)) continue;
    if (sequence.Length == 1) return &sequence;
    if (text.size() < sequence.Length ||
        !InRange(text[1], sequence.SecondLow, sequence.SecondHigh)) {
      continue;
    }
    for (std::size_t i = 2; i < sequence.Length; ++i) {
      if (!InRange(text[i], 0x80, 0xBF)) return nullptr;
    }
    return &sequence;
  }
  return nullptr;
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
    const TSequence* sequence = SequenceAt(text);
    const std::size_t length = sequence != nullptr ? sequence->Length : 1;
    const std::string_view character = text.substr(0, length);
    if (sequence != nullptr && sequence->Printable && !IsFormatCharacter(CodePoint(character))) {
      shown += character;
    } else {
      shown += '?';
    }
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
