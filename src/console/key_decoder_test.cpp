/*
 * Feeds terminal bytes to the key decoder and compares the key codes that come out. Times are
 * plain numbers handed to Feed and Tick, so a window closes without any waiting. Whole keys come
 * from a shared table; the tests after it deal with timing, split input and registered key
 * strings.
 */
#include "console/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/key_table.h"

namespace {

using Codes = std::vector<int>;

// Next removes what it returns, so a second call shows just the codes added since the first. An
// extended key appears as two entries, 0 and its code.
Codes Drain(TKeyDecoder& decoder) {
  Codes codes;
  while (const auto code = decoder.Next()) codes.push_back(*code);
  return codes;
}

// Feeds all bytes at once and lets the escape window close.
Codes Decode(const std::string& bytes) {
  TKeyDecoder decoder;
  decoder.Feed(bytes, 1000);
  // Settles what is still pending, such as a lone ESC, which gives no code until time runs out.
  decoder.Tick(1000 + TKeyDecoder::SequenceWindow);
  return Drain(decoder);
}

class TerminalBytes : public testing::TestWithParam<TKeyCase> {};

TEST_P(TerminalBytes, GivePcKeyCodes) {
  EXPECT_EQ(Decode(GetParam().bytes), GetParam().codes);
}

// Groups are picked by position, so the order of KeyTable has to match the suite names here.
INSTANTIATE_TEST_SUITE_P(CharacterKeys, TerminalBytes, testing::ValuesIn(KeyTable()[0].keys));
INSTANTIATE_TEST_SUITE_P(CursorKeys, TerminalBytes, testing::ValuesIn(KeyTable()[1].keys));
INSTANTIATE_TEST_SUITE_P(FunctionKeys, TerminalBytes, testing::ValuesIn(KeyTable()[2].keys));
INSTANTIATE_TEST_SUITE_P(AltKeys, TerminalBytes, testing::ValuesIn(KeyTable()[3].keys));
INSTANTIATE_TEST_SUITE_P(KeypadAndUnknown, TerminalBytes, testing::ValuesIn(KeyTable()[4].keys));

TEST(KeyDecoder, LoneEscapeWaitsForItsWindowToClose) {
  TKeyDecoder decoder;
  decoder.Feed("\x1b", 100);
  EXPECT_EQ(Drain(decoder), Codes{});
  ASSERT_EQ(decoder.Deadline(), 100 + TKeyDecoder::EscapeWindow);
  decoder.Tick(100 + TKeyDecoder::EscapeWindow - 1);
  EXPECT_EQ(Drain(decoder), Codes{});
  decoder.Tick(100 + TKeyDecoder::EscapeWindow);
  EXPECT_EQ(Drain(decoder), Codes{27});
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
}

TEST(KeyDecoder, AByteWithinTheEscapeWindowMakesAnAltKey) {
  TKeyDecoder decoder;
  decoder.Feed("\x1b", 100);
  decoder.Feed("x", 100 + TKeyDecoder::EscapeWindow - 1);
  EXPECT_EQ(Drain(decoder), (Codes{0, 45}));
}

TEST(KeyDecoder, AByteAfterTheEscapeWindowIsAKeyOfItsOwn) {
  TKeyDecoder decoder;
  decoder.Feed("\x1b", 100);
  // An x introduces no longer sequence, so at the edge of EscapeWindow the ESC becomes a key first
  // and x follows as itself.
  decoder.Feed("x", 100 + TKeyDecoder::EscapeWindow);
  EXPECT_EQ(Drain(decoder), (Codes{27, 'x'}));
}

TEST(KeyDecoder, ASequenceSplitAcrossReadsIsStillOneKey) {
  TKeyDecoder decoder;
  decoder.Feed("\x1b", 0);
  decoder.Feed("[1;", 10);
  EXPECT_EQ(Drain(decoder), Codes{});
  // The wait is measured from the latest byte, so the gap here is 290, not 300.
  decoder.Feed("5D", 300);  // a slow link
  EXPECT_EQ(Drain(decoder), (Codes{0, 115}));
}

TEST(KeyDecoder, AnUnfinishedSequenceIsDroppedWhenItsWindowCloses) {
  TKeyDecoder decoder;
  decoder.Feed("\x1b[1;", 0);
  // Four bytes are pending; only one or two can still turn into a key at the time-out.
  decoder.Tick(TKeyDecoder::SequenceWindow);
  EXPECT_EQ(Drain(decoder), Codes{});
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
}

TEST(KeyDecoder, TheTerminalsOwnKeyStringsComeFirst) {
  TKeyDecoder decoder;
  decoder.AddSequence("\x1b[15;9~", TNamedKey::F5, TModifiers{false, false, true});
  // Without this entry the built-in keypad table would type the character 8 instead of giving 0,
  // 72.
  decoder.AddSequence("\x1bOx", TNamedKey::Up);  // shadows keypad 8
  decoder.Feed("\x1b[15;9~\x1bOx", 0);
  EXPECT_EQ(Drain(decoder), (Codes{0, 98, 0, 72}));
}

}  // namespace
