/*
 * Feeds the key decoder bytes at made-up times and compares the codes it gives. Whole sequences
 * from the key table go in at once, the slow link cases split them into timed chunks, and the
 * single tests look at deadlines and the terminal's own key strings. Time moves only through Feed
 * and Tick, so a sequence that may still grow needs a last Tick before its codes are drained.
 */
#include "terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "console/control_codes.h"
#include "support/case_name.h"
#include "support/key_table.h"

namespace {

using TCodes = std::vector<int>;

// Taking the codes empties the decoder's queue, so a second call returns just what was decoded in
// between.
TCodes Drain(TKeyDecoder& decoder) {
  TCodes codes;
  while (const auto code = decoder.Next()) codes.push_back(*code);
  return codes;
}

// Feeds all bytes at once and lets the escape window close.
TCodes Decode(const std::string& bytes) {
  TKeyDecoder decoder;
  decoder.Feed(bytes, 1000);
  // The deadline is the last byte's time plus the window, and Tick settles at the deadline itself:
  // a lone ESC fed at 1000 becomes the Escape key at 1500.
  decoder.Tick(1000 + TKeyDecoder::SequenceWindow);
  return Drain(decoder);
}

// A row of the key table with the name of its group.
struct TGroupedKey {
  const char* Group;
  TKeyCase Key;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of the type it
// prints.
void PrintTo(const TGroupedKey& c, std::ostream* os) {
  *os << c.Group << ": " << c.Key.Key;
}

std::vector<TGroupedKey> EveryKey() {
  std::vector<TGroupedKey> keys;
  for (const TKeyGroup& group : KeyTable()) {
    for (const TKeyCase& key : group.Keys) keys.push_back({group.Name, key});
  }
  return keys;
}

// NOLINTNEXTLINE(readability-identifier-naming): a test suite, named as its tests are
class TerminalBytes : public testing::TestWithParam<TGroupedKey> {};

TEST_P(TerminalBytes, GivePcKeyCodes) {
  EXPECT_EQ(Decode(GetParam().Key.Bytes), GetParam().Key.Codes);
}

INSTANTIATE_TEST_SUITE_P(KeyTable, TerminalBytes, testing::ValuesIn(EveryKey()),
                         [](const testing::TestParamInfo<TGroupedKey>& test) {
                           // gtest needs a different name for each case, so the group goes in
                           // front of the key.
                           return CaseName(std::string(test.param.Group) + " " +
                                           test.param.Key.Key);
                         });

// Bytes as a slow link delivers them: each chunk at its time in milliseconds.
struct TChunk {
  // Counted from the start of the case, not from the chunk before.
  TKeyDecoder::TMillis At;
  std::string Bytes;
};
struct TTimedCase {
  const char* Name;
  std::vector<TChunk> Chunks;
  TCodes Codes;
};

void PrintTo(const TTimedCase& c, std::ostream* os) {
  *os << c.Name;
}

// NOLINTNEXTLINE(readability-identifier-naming): a test suite, named as its tests are
class SlowLink : public testing::TestWithParam<TTimedCase> {};

std::string TimedName(const testing::TestParamInfo<TTimedCase>& info) {
  return CaseName(info.param.Name);
}

TEST_P(SlowLink, GivesTheKeysThatWereSent) {
  TKeyDecoder decoder;
  for (const TChunk& chunk : GetParam().Chunks) decoder.Feed(chunk.Bytes, chunk.At);
  // The wait runs from the last chunk, so a case needs at least one.
  decoder.Tick(GetParam().Chunks.back().At + TKeyDecoder::SequenceWindow);
  EXPECT_EQ(Drain(decoder), GetParam().Codes);
  // No deadline means that neither an unfinished sequence nor a report being swallowed is left
  // over.
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
}

// The last millisecond at which a byte still belongs to what came before: 499 for a sequence, 39
// for Alt. One more and the window has closed.
constexpr TKeyDecoder::TMillis Late = TKeyDecoder::SequenceWindow - 1;
constexpr TKeyDecoder::TMillis AltLate = TKeyDecoder::EscapeWindow - 1;

// The sequence window restarts with each byte: Ctrl+Left in three ends 600 ms after its ESC, yet
// its longest gap is 400. X has the short window although it can start a string, so at 100 ms it
// is a key of its own. The held back [ and O stay pending as two bytes until the final Tick makes
// them Alt keys.
INSTANTIATE_TEST_SUITE_P(
    SplitKeys, SlowLink,
    testing::Values(
        TTimedCase{"Left", {{0, "\x1b"}, {100, "[D"}}, {0, 75}},
        TTimedCase{"Home, late", {{0, "\x1b"}, {Late, "[H"}}, {0, 71}},
        TTimedCase{"F4", {{0, "\x1b"}, {300, "OS"}}, {0, 62}},
        TTimedCase{"Ctrl+Left in three", {{0, "\x1b"}, {200, "[1;"}, {600, "5D"}}, {0, 115}},
        TTimedCase{"Escape, then [ D after the window",
                   {{0, "\x1b"}, {TKeyDecoder::SequenceWindow, "[D"}},
                   {control_code::Escape, '[', 'D'}},
        TTimedCase{"Escape, then a letter", {{0, "\x1b"}, {100, "x"}}, {control_code::Escape, 'x'}},
        TTimedCase{"Escape, then X", {{0, "\x1b"}, {100, "X"}}, {control_code::Escape, 'X'}},
        TTimedCase{
            "Alt+X, the letter late in the escape window", {{0, "\x1b"}, {AltLate, "x"}}, {0, 45}},
        TTimedCase{"Escape, then a letter as the escape window closes",
                   {{0, "\x1b"}, {TKeyDecoder::EscapeWindow, "x"}},
                   {control_code::Escape, 'x'}},
        TTimedCase{"Ctrl+Left, its parameter at once, its end late",
                   {{0, "\x1b"}, {10, "[1;"}, {300, "5D"}},
                   {0, 115}},
        TTimedCase{"Escape, then Up after the escape window",
                   {{0, "\x1b"}, {TKeyDecoder::EscapeWindow, "\x1b[A"}},
                   {control_code::Escape, 0, 72}},
        TTimedCase{
            "Alt+F7 as ESC and F7, the sequence late", {{0, "\x1b\x1b"}, {Late, "[18~"}}, {0, 110}},
        TTimedCase{"Alt+F7 as ESC and F7, the second ESC late in the escape window",
                   {{0, "\x1b"}, {AltLate, "\x1b[18~"}},
                   {0, 110}},
        TTimedCase{"Escape twice, slowly",
                   {{0, "\x1b"}, {200, "\x1b"}},
                   {control_code::Escape, control_code::Escape}},
        TTimedCase{"Alt+[ held back", {{0, "\x1b"}, {100, "["}}, {0, 26}},
        TTimedCase{"Alt+Shift+O held back", {{0, "\x1b"}, {100, "O"}}, {0, 24}}),
    TimedName);

// A final h or x is a typed key that has to come through after the report is swallowed. Where it
// comes at Late + 1, which is 500, Feed lets the time pass before reading it, so the stale report
// is dropped first. The SGR click gives nothing because its < makes the parameters unreadable as
// numbers.
INSTANTIATE_TEST_SUITE_P(
    SplitReports, SlowLink,
    testing::Values(
        TTimedCase{"a colour reply in three",
                   {{0, "\x1b"}, {100, "]11;rgb:0000/"}, {300, "dddd/0000\x1b"}, {400, "\\h"}},
                   {'h'}},
        TTimedCase{"a reply quiet too long", {{0, "\x1b]11;rgb"}, {Late + 1, "h"}}, {'h'}},
        TTimedCase{"a reply's ST cut short", {{0, "\x1b]0;t\x1b"}, {Late + 1, "h"}}, {'h'}},
        TTimedCase{"a click", {{0, "\x1b"}, {100, "[M"}, {200, " X"}, {300, "%h"}}, {'h'}},
        TTimedCase{"a click cut short", {{0, "\x1b[M "}, {Late + 1, "h"}}, {'h'}},
        TTimedCase{"an SGR click", {{0, "\x1b[<0;5"}, {200, "6;5M"}}, {}},
        TTimedCase{
            "a paste", {{0, "\x1b[200~hello"}, {100, " dealer\x1b[20"}, {200, "1~x"}}, {'x'}},
        TTimedCase{"a paste whose end never comes", {{0, "\x1b[200~hd"}, {Late + 1, "h"}}, {'h'}}));

// A [ or O may still come to make a sequence of it.
TEST(KeyDecoder, LoneEscapeWaitsForTheSequenceWindowToClose) {
  // The ESC at 100 is still pending at 599 and becomes the Escape key at 600.
  TKeyDecoder decoder;
  decoder.Feed("\x1b", 100);
  EXPECT_EQ(Drain(decoder), TCodes{});
  ASSERT_EQ(decoder.Deadline(), 100 + TKeyDecoder::SequenceWindow);
  decoder.Tick(100 + TKeyDecoder::SequenceWindow - 1);
  EXPECT_EQ(Drain(decoder), TCodes{});
  decoder.Tick(100 + TKeyDecoder::SequenceWindow);
  EXPECT_EQ(Drain(decoder), TCodes{control_code::Escape});
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
}

TEST(KeyDecoder, AnUnfinishedSequenceIsDroppedWhenItsWindowCloses) {
  TKeyDecoder decoder;
  // Four bytes are pending here. A timeout gives codes for one or two pending bytes, so nothing
  // comes of these.
  decoder.Feed("\x1b[1;", 0);
  decoder.Tick(TKeyDecoder::SequenceWindow);
  EXPECT_EQ(Drain(decoder), TCodes{});
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
}

TEST(KeyDecoder, TheTerminalsOwnKeyStringsComeFirst) {
  TKeyDecoder decoder;
  decoder.AddSequence({"\x1b[15;9~", TNamedKey::F5, Ctrl});
  decoder.AddSequence({"\x1bOx", TNamedKey::Up, NoModifiers});       // shadows keypad 8
  // With a keypad character given, the decoder goes by that and not by the named key, so Up has no
  // effect in this row and the next.
  decoder.AddSequence({"\x1bOl", TNamedKey::Up, NoModifiers, 'k'});  // PuTTY's keypad +
  decoder.AddSequence({"\x1bOz", TNamedKey::Up, NoModifiers, 'z'});  // no keypad key: ignored
  // In order: Ctrl+F5 gives 0, 98; the shadowed keypad 8 gives 0, 72; the keypad key types +; the
  // same key after another ESC has Alt and gives 0, 78; the ignored string gives nothing. No Tick
  // is needed, since each sequence is complete at its last byte.
  decoder.Feed("\x1b[15;9~\x1bOx\x1bOl\x1b\x1bOl\x1bOz", 0);
  EXPECT_EQ(Drain(decoder), (TCodes{0, 98, 0, 72, '+', 0, 78}));
}

TEST(KeyDecoder, AStringIsSettledByItsDeadline) {
  TKeyDecoder decoder;
  decoder.Feed("\x1b]11;rgb:", 100);
  decoder.Feed("0000", 300);
  // The second chunk moves the deadline from 600 to 800.
  ASSERT_EQ(decoder.Deadline(), 300 + TKeyDecoder::SequenceWindow);
  decoder.Tick(300 + TKeyDecoder::SequenceWindow);
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
  // The string ended at 800, so this d is a typed key, though it could pass for one more digit of
  // the colour.
  decoder.Feed("d", 900);
  EXPECT_EQ(Drain(decoder), TCodes{'d'});
}

}  // namespace
