#include "console/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Codes = std::vector<int>;

Codes Drain(TKeyDecoder& decoder) {
  Codes codes;
  while (const auto code = decoder.Next()) codes.push_back(*code);
  return codes;
}

// Feeds all bytes at once and lets the escape window close.
Codes Decode(const std::string& bytes) {
  TKeyDecoder decoder;
  decoder.Feed(bytes, 1000);
  decoder.Tick(1000 + TKeyDecoder::SequenceWindow);
  return Drain(decoder);
}

struct KeyCase {
  const char* key;
  std::string bytes;
  Codes codes;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.key;
}

class TerminalBytes : public testing::TestWithParam<KeyCase> {};

TEST_P(TerminalBytes, GivePcKeyCodes) {
  EXPECT_EQ(Decode(GetParam().bytes), GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(
    CharacterKeys, TerminalBytes,
    testing::Values(KeyCase{"letter", "h", {'h'}}, KeyCase{"capital", "X", {'X'}},
                    KeyCase{"Enter", "\r", {13}}, KeyCase{"Tab", "\t", {9}},
                    KeyCase{"Backspace as DEL", "\x7f", {8}}, KeyCase{"Backspace as BS", "\b", {8}},
                    KeyCase{"Ctrl+C", "\x03", {3}}, KeyCase{"Ctrl+A", "\x01", {1}},
                    KeyCase{"Ctrl+@", std::string(1, '\0'), {0, 3}},
                    KeyCase{"Escape", "\x1b", {27}},
                    KeyCase{"a UTF-8 character", "\xc3\xa9", {0xc3, 0xa9}}));

INSTANTIATE_TEST_SUITE_P(
    CursorKeys, TerminalBytes,
    testing::Values(
        KeyCase{"Up", "\x1b[A", {0, 72}}, KeyCase{"Down", "\x1b[B", {0, 80}},
        KeyCase{"Right", "\x1b[C", {0, 77}}, KeyCase{"Left", "\x1b[D", {0, 75}},
        KeyCase{"Up in application mode", "\x1bOA", {0, 72}}, KeyCase{"Home", "\x1b[H", {0, 71}},
        KeyCase{"End", "\x1b[F", {0, 79}}, KeyCase{"Home as SS3", "\x1bOH", {0, 71}},
        KeyCase{"Home VT220", "\x1b[1~", {0, 71}}, KeyCase{"End VT220", "\x1b[4~", {0, 79}},
        KeyCase{"Home rxvt", "\x1b[7~", {0, 71}}, KeyCase{"End rxvt", "\x1b[8~", {0, 79}},
        KeyCase{"Insert", "\x1b[2~", {0, 82}}, KeyCase{"Delete", "\x1b[3~", {0, 83}},
        KeyCase{"PgUp", "\x1b[5~", {0, 73}}, KeyCase{"PgDn", "\x1b[6~", {0, 81}},
        KeyCase{"Ctrl+Left", "\x1b[1;5D", {0, 115}}, KeyCase{"Ctrl+Right", "\x1b[1;5C", {0, 116}},
        KeyCase{"Ctrl+Up", "\x1b[1;5A", {0, 141}}, KeyCase{"Ctrl+Down", "\x1b[1;5B", {0, 145}},
        KeyCase{"Ctrl+Home", "\x1b[1;5H", {0, 119}}, KeyCase{"Ctrl+End", "\x1b[1;5F", {0, 117}},
        KeyCase{"Ctrl+PgUp", "\x1b[5;5~", {0, 132}}, KeyCase{"Ctrl+PgDn", "\x1b[6;5~", {0, 118}},
        KeyCase{"Shift+Up as Up", "\x1b[1;2A", {0, 72}},
        KeyCase{"Shift+Home as Home", "\x1b[1;2H", {0, 71}},
        KeyCase{"Shift+End as End", "\x1b[1;2F", {0, 79}}, KeyCase{"Alt+Up", "\x1b[1;3A", {0, 152}},
        KeyCase{"Ctrl+Up, old xterm", "\x1bO5A", {0, 141}},
        KeyCase{"Shift+Up rxvt", "\x1b[a", {0, 72}}, KeyCase{"Ctrl+Left rxvt", "\x1bOd", {0, 115}},
        KeyCase{"Shift+Insert rxvt", "\x1b[2$", {0, 82}},
        KeyCase{"Ctrl+Delete rxvt", "\x1b[3^", {0, 147}}, KeyCase{"Shift+Tab", "\x1b[Z", {0, 15}}));

INSTANTIATE_TEST_SUITE_P(
    FunctionKeys, TerminalBytes,
    testing::Values(
        KeyCase{"F1", "\x1bOP", {0, 59}}, KeyCase{"F2", "\x1bOQ", {0, 60}},
        KeyCase{"F3", "\x1bOR", {0, 61}}, KeyCase{"F4", "\x1bOS", {0, 62}},
        KeyCase{"F1 VT220", "\x1b[11~", {0, 59}}, KeyCase{"F5", "\x1b[15~", {0, 63}},
        KeyCase{"F6", "\x1b[17~", {0, 64}}, KeyCase{"F9", "\x1b[20~", {0, 67}},
        KeyCase{"F10", "\x1b[21~", {0, 68}}, KeyCase{"F11", "\x1b[23~", {0, 133}},
        KeyCase{"F12", "\x1b[24~", {0, 134}}, KeyCase{"Linux F1", "\x1b[[A", {0, 59}},
        KeyCase{"Linux F5", "\x1b[[E", {0, 63}}, KeyCase{"Shift+F1", "\x1b[1;2P", {0, 84}},
        KeyCase{"Shift+F5", "\x1b[15;2~", {0, 88}}, KeyCase{"Shift+F10", "\x1b[21;2~", {0, 93}},
        KeyCase{"Shift+F11", "\x1b[23;2~", {0, 135}}, KeyCase{"Shift+F12", "\x1b[24;2~", {0, 136}},
        KeyCase{"Shift+F3 rxvt", "\x1b[25~", {0, 86}},
        KeyCase{"Shift+F10 rxvt", "\x1b[34~", {0, 93}}, KeyCase{"Ctrl+F1", "\x1b[1;5P", {0, 94}},
        KeyCase{"Ctrl+F10", "\x1b[21;5~", {0, 103}}, KeyCase{"Ctrl+F11", "\x1b[23;5~", {0, 137}},
        KeyCase{"Ctrl+F12", "\x1b[24;5~", {0, 138}}, KeyCase{"Ctrl+F1 rxvt", "\x1b[11^", {0, 94}},
        KeyCase{"Alt+F1", "\x1b[1;3P", {0, 104}}, KeyCase{"Alt+F10", "\x1b[21;3~", {0, 113}},
        KeyCase{"Alt+F11", "\x1b[23;3~", {0, 139}}, KeyCase{"Alt+F12", "\x1b[24;3~", {0, 140}},
        KeyCase{"Ctrl+Alt+F1 counts as Alt", "\x1b[1;7P", {0, 104}}));

INSTANTIATE_TEST_SUITE_P(
    AltKeys, TerminalBytes,
    testing::Values(KeyCase{"Alt+Q", "\x1bq", {0, 16}}, KeyCase{"Alt+P", "\x1bp", {0, 25}},
                    KeyCase{"Alt+A",
                            "\x1b"
                            "a",
                            {0, 30}},
                    KeyCase{"Alt+L", "\x1bl", {0, 38}}, KeyCase{"Alt+Z", "\x1bz", {0, 44}},
                    KeyCase{"Alt+M", "\x1bm", {0, 50}}, KeyCase{"Alt+Shift+H", "\x1bH", {0, 35}},
                    KeyCase{"Alt+1",
                            "\x1b"
                            "1",
                            {0, 120}},
                    KeyCase{"Alt+9",
                            "\x1b"
                            "9",
                            {0, 128}},
                    KeyCase{"Alt+0",
                            "\x1b"
                            "0",
                            {0, 129}},
                    KeyCase{"Alt+-", "\x1b-", {0, 130}}, KeyCase{"Alt+=", "\x1b=", {0, 131}},
                    KeyCase{"Alt+Tab", "\x1b\t", {0, 15}}, KeyCase{"Alt+Enter", "\x1b\r", {0, 166}},
                    KeyCase{"Alt+Backspace", "\x1b\x7f", {0, 14}},
                    KeyCase{"Alt+[ alone", "\x1b[", {0, 26}},
                    KeyCase{"Alt+O alone", "\x1bO", {0, 24}},
                    KeyCase{"Escape twice", "\x1b\x1b", {27, 27}},
                    KeyCase{"Escape, then Up", "\x1b\x1b[A", {27, 0, 72}}));

INSTANTIATE_TEST_SUITE_P(
    KeypadAndUnknown, TerminalBytes,
    testing::Values(
        KeyCase{"keypad Enter", "\x1bOM", {13}}, KeyCase{"keypad 1", "\x1bOq", {'1'}},
        KeyCase{"keypad +", "\x1bOk", {'+'}}, KeyCase{"unknown CSI key", "\x1b[99~", {}},
        KeyCase{"unknown CSI letters", "\x1b[1;5X", {}}, KeyCase{"private CSI", "\x1b[?1;2c", {}},
        KeyCase{"SGR mouse report", "\x1b[<0;10;5M", {}}, KeyCase{"unknown SS3", "\x1bOz", {}},
        KeyCase{"Alt with a symbol of no code", "\x1b!", {}},
        KeyCase{"bracketed paste keeps only the text", "\x1b[200~hd\x1b[201~", {'h', 'd'}},
        KeyCase{"a key after a sequence", "\x1b[1;5Ax", {0, 141, 'x'}},
        KeyCase{"a control byte breaks a sequence off", "\x1b[1;\x03", {3}},
        KeyCase{"an endless sequence is dropped", "\x1b[" + std::string(40, '1') + "~h", {'h'}}));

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
  decoder.Feed("x", 100 + TKeyDecoder::EscapeWindow);
  EXPECT_EQ(Drain(decoder), (Codes{27, 'x'}));
}

TEST(KeyDecoder, ASequenceSplitAcrossReadsIsStillOneKey) {
  TKeyDecoder decoder;
  decoder.Feed("\x1b", 0);
  decoder.Feed("[1;", 10);
  EXPECT_EQ(Drain(decoder), Codes{});
  decoder.Feed("5D", 300);  // a slow link
  EXPECT_EQ(Drain(decoder), (Codes{0, 115}));
}

TEST(KeyDecoder, AnUnfinishedSequenceIsDroppedWhenItsWindowCloses) {
  TKeyDecoder decoder;
  decoder.Feed("\x1b[1;", 0);
  decoder.Tick(TKeyDecoder::SequenceWindow);
  EXPECT_EQ(Drain(decoder), Codes{});
  EXPECT_EQ(decoder.Deadline(), std::nullopt);
}

TEST(KeyDecoder, TheTerminalsOwnKeyStringsComeFirst) {
  TKeyDecoder decoder;
  decoder.AddSequence("\x1b[15;9~", TNamedKey::F5, TModifiers{false, false, true});
  decoder.AddSequence("\x1bOx", TNamedKey::Up);  // shadows keypad 8
  decoder.Feed("\x1b[15;9~\x1bOx", 0);
  EXPECT_EQ(Drain(decoder), (Codes{0, 98, 0, 72}));
}

}  // namespace
