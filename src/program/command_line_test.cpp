/*
 * Checks how arguments become a TCommandLine, what the usage text says on each platform, and which
 * texts ReadSeed takes. The two tests of ReadCommandLine run tables of TCase rows and compare the
 * fields of the result: one with the program's own options, one with a table that holds an option
 * taking a value. The usage tests pass the platform explicitly, so both texts are checked on
 * whichever platform the tests are built for.
 */
#include "program/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

// Repaint comes last with a default, so rows that set no option can leave it out.
struct TCase {
  std::vector<std::string_view> Arguments;
  bool Play;
  std::string Out;
  std::string Err;
  int Status;
  bool Repaint = false;  // what an option with a value set, where the game is played
};

// Taken from the function under test, so the cases using it prove only that the right text is
// chosen; its wording is checked further down. Building it before main is fine, as UsageText reads
// only constant tables.
const std::string Usage = UsageText();
// Written out in full, so a change of version has to be made here as well.
const std::string Version = "blackjack 1.0\nv1.0, September 2022\n";

std::string Unknown(const std::string& argument) {
  return "blackjack: unknown option '" + argument + "'; try 'blackjack --help'\n";
}

std::string Unexpected(const std::string& argument) {
  return "blackjack: unexpected argument '" + argument + "'; try 'blackjack --help'\n";
}

TEST(CommandLine, FirstArgumentDecides) {
  // The rows with two arguments show that the reading stops at the first: "--help" wins over a bad
  // "--bogus" after it, and "--bogus" fails in spite of a "--help" after it. Names must match
  // whole and in case, so "--HELP" and "--help=1" are unknown.
  const std::vector<TCase> cases = {
      {{}, true, "", "", 0},
      {{"--help"}, false, Usage, "", 0},
      {{"-h"}, false, Usage, "", 0},
      {{"--version"}, false, Version, "", 0},
      {{"--help", "--bogus"}, false, Usage, "", 0},
      {{"--version", "-h"}, false, Version, "", 0},
      {{"--x"}, false, "", Unknown("--x"), 2},
      {{"-v"}, false, "", Unknown("-v"), 2},
      {{"--HELP"}, false, "", Unknown("--HELP"), 2},
      {{"--help=1"}, false, "", Unknown("--help=1"), 2},
      {{"--"}, false, "", Unknown("--"), 2},
      {{"-"}, false, "", Unknown("-"), 2},
      {{"--bogus", "--help"}, false, "", Unknown("--bogus"), 2},
      {{"extra"}, false, "", Unexpected("extra"), 2},  // not an option: no leading '-'
      {{"12345"}, false, "", Unexpected("12345"), 2},
      {{""}, false, "", Unexpected(""), 2},
      {{"h"}, false, "", Unexpected("h"), 2},
      {{" --help"}, false, "", Unexpected(" --help"), 2},
      {{"extra", "--help"}, false, "", Unexpected("extra"), 2},
  };
  for (const TCase& c : cases) {
    // front() on an empty vector is undefined, so the row without arguments gets a name of its
    // own.
    const std::string shown = c.Arguments.empty() ? "(none)" : std::string(c.Arguments.front());
    const TCommandLine line = ReadCommandLine(c.Arguments);
    EXPECT_EQ(line.Play, c.Play) << shown;
    EXPECT_EQ(line.Out, c.Out) << shown;
    EXPECT_EQ(line.Err, c.Err) << shown;
    EXPECT_EQ(line.Status, c.Status) << shown;
  }
}

// An option with a value, as a new one would go in: it takes the argument after it, whatever that
// is, and the reading goes on. The game has none yet; this table stands in for its own.
TEST(CommandLine, AnOptionWithAValueTakesTheNextArgument) {
  // The Text of --repaint is not called, because its Value is not empty. Neither lambda captures
  // anything, which lets both convert to the plain function pointers of TOption.
  const TOption options[] = {
      {"-h", "--help", "", [] { return UsageText(); }, nullptr},
      {"", "--repaint", "N", [] { return std::string(); },
       [](std::string_view value, TPlayOptions& play) {
         // The option is written before the value is judged: "2" sets false and is then refused.
         // That does no harm, since ReadCommandLine returns a fresh TCommandLine for a bad value.
         play.RepaintEveryChange = value == "1";
         return value == "0" || value == "1";
       }},
  };
  const std::string bad =
      "blackjack: bad value '2' for option '--repaint'; try 'blackjack --help'\n";
  // A repeated option counts as last given: "0" then "1" ends as true. Where a later argument ends
  // the reading, Repaint is expected false, although "1" was already taken. "--help" right after
  // "--repaint" is its value, not a request for help.
  const std::vector<TCase> cases = {
      {{"--repaint", "1"}, true, "", "", 0, true},
      {{"--repaint", "0", "--repaint", "1"}, true, "", "", 0, true},
      {{"--repaint", "1", "--help"}, false, Usage, "", 0},
      {{"--repaint", "1", "extra"}, false, "", Unexpected("extra"), 2},
      {{"--repaint", "2"}, false, "", bad, 2},
      {{"--repaint", "--help"},
       false,
       "",
       "blackjack: bad value '--help' for option '--repaint'; try 'blackjack --help'\n",
       2},
      {{"--repaint"},
       false,
       "",
       "blackjack: option '--repaint' needs a value; try 'blackjack --help'\n",
       2},
  };
  for (const TCase& c : cases) {
    std::string shown;
    for (const std::string_view argument : c.Arguments) shown += std::string(argument) + " ";
    const TCommandLine line = ReadCommandLine(c.Arguments, options);
    EXPECT_EQ(line.Play, c.Play) << shown;
    EXPECT_EQ(line.Out, c.Out) << shown;
    EXPECT_EQ(line.Err, c.Err) << shown;
    EXPECT_EQ(line.Status, c.Status) << shown;
    EXPECT_EQ(line.Options.RepaintEveryChange, c.Repaint) << shown;
  }
}

// Each platform's text names the keys, the window and the exit statuses as they are there, and
// the Windows one nothing that only a POSIX terminal has.
TEST(CommandLine, UsageNamesTheKeysTheWindowAndTheExitStatus) {
  // Serves both ways: each of these must stand in the POSIX text and be absent from the Windows
  // one. A shared line of UsageText can therefore say neither "terminal" nor "console", or one of
  // the two cases fails.
  const std::vector<const char*> posixOnly = {"Ctrl+Z",   "'fg'",   "blackjack(6)",
                                              "terminal", "signal", "128+n"};
  const struct {
    const char* Name;
    TPlatform Platform;
    std::vector<const char*> Named;
    std::vector<const char*> Unnamed;
  } cases[] = {
      {"POSIX", TPlatform::Posix, posixOnly, {"README.txt", "console", "Ctrl+Break"}},
      {"Windows",
       TPlatform::Windows,
       {"README.txt", "console window", "window is closed", "130 after Ctrl+Break", "143"},
       posixOnly},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string usage = UsageText(c.Platform);
    // The blanks around the letters tie the match to the rows of the key list, not to a capital
    // inside a word.
    for (const char* part :
         {"Usage: blackjack [-h | --help | --version]", "  N ", "  D ", "  H ", "  S ", "  X ",
          "78 columns by 28 rows", "NO_COLOR", "Exit status: 0 after X", "2 on a bad argument"}) {
      EXPECT_NE(usage.find(part), std::string::npos) << part;
    }
    for (const char* part : c.Named) EXPECT_NE(usage.find(part), std::string::npos) << part;
    for (const char* part : c.Unnamed) EXPECT_EQ(usage.find(part), std::string::npos) << part;
    // It must read in an 80-column window.
    std::size_t start = 0;
    // Relies on the text ending in a newline: start then equals the size after the last line, and
    // the loop ends. Lengths are in bytes, which equal columns because the text is plain ASCII.
    while (start < usage.size()) {
      const std::size_t end = usage.find('\n', start);
      EXPECT_LE(end - start, 80u) << usage.substr(start, end - start);
      start = end + 1;
    }
  }
}

TEST(ReadSeed, TakesOnlyADecimalNumberBelowTwoToThe32) {
  // An empty {} expects no seed, which is not the same as 0u for "0". The pair 4294967295 and
  // 4294967296 stands on either side of the 32-bit limit, and "007" shows that leading zeros are
  // taken as decimal.
  const std::vector<std::pair<std::string_view, std::optional<std::uint32_t>>> cases = {
      {"0", 0u},          {"007", 7u},  {"4294967295", 4294967295u},
      {"4294967296", {}}, {"", {}},     {"-1", {}},
      {"+1", {}},         {" 1", {}},   {"1 ", {}},
      {"12a", {}},        {"0x10", {}}, {"99999999999999999999", {}},
  };
  for (const auto& [text, seed] : cases) EXPECT_EQ(ReadSeed(text), seed) << "'" << text << "'";
}

}  // namespace
