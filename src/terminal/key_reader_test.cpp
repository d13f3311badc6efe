// The key reader's loop on a scripted input and session: what it presents and when, how long it
// waits, the order in which it takes signals, and how its keys end.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/fake_input.h"
#include "support/fake_session.h"
#include "support/fake_terminal.h"
#include "terminal/key_reader.h"
#include "terminal/presenter.h"

namespace {

using TEvent = TTerminalInput::TEvent;
using TLog = std::vector<std::string>;

// The reader on a fake terminal, input and session, with one log for all of them.
struct TReader {
  // The strings are a parameter of this constructor and die with it; the key reader's constructor
  // goes through them while they still live.
  explicit TReader(std::vector<TScriptedWait> waits, std::vector<TKeyString> strings = {})
      : Input(std::move(waits), Session, Log), Keys(Input, Session, Presenter, Window, strings) {
    // The callback holds this, so a TReader must stay where it was built. Idle is logged only when
    // the decoder has no deadline, which is why it never comes before a timed wait.
    Keys.OnIdle([this] { Log.push_back("idle"); });
  }

  // Reads until the keys end, logging each code and the end.
  void ReadAll() {
    while (const auto code = Keys.ReadKeyCode()) Log.push_back("key " + std::to_string(*code));
    Log.push_back("end");
  }

  // Members are built in the order of declaration, whatever the initializer list says: the log
  // comes before the session and input that write to it, and the key reader, which refers to the
  // others, comes last.
  TLog Log;
  TFakeTerminal Terminal{{80, 28}};
  // Exactly the size the presenter needs, on a terminal two columns wider, so the notice never
  // takes the window's place.
  TWindow Window{78, 28};
  TPresenter Presenter{Terminal, true};
  TFakeSession Session{Log};
  TFakeInput Input;
  TKeyReader Keys;
};

// One run of the loop: the waits to play, in order, and the log they must give. Once the script is
// used up, the next wait reports the end of input, so most logs close with one wait more than was
// scripted.
struct TLoopCase {
  const char* Name;
  std::vector<TScriptedWait> Waits;
  // A bare "wait" has no timeout; a number after it is the timeout asked for.
  TLog Log;
  TStopRequest End = TStopRequest::None;
  bool JobControl = true;
};

void PrintTo(const TLoopCase& c, std::ostream* out) {
  *out << c.Name;
}

// NOLINTNEXTLINE(readability-identifier-naming): a test suite, named as its tests are
class KeyReaderLoop : public testing::TestWithParam<TLoopCase> {};

TEST_P(KeyReaderLoop, LogsItsWaitsSignalsAndKeysInOrder) {
  const TLoopCase& c = GetParam();
  TReader reader(c.Waits);
  // Set before the first read, because the reader asks about job control at the moment it decodes
  // a Ctrl+Z.
  reader.Session.HasJobControl = c.JobControl;
  reader.ReadAll();
  EXPECT_EQ(reader.Log, c.Log);
  EXPECT_EQ(reader.Keys.EndRequest(), c.End);
  // Once ended, the keys stay ended without another wait.
  EXPECT_EQ(reader.Keys.ReadKeyCode(), std::nullopt);
  // ReadKeyCode itself never logs "end", so an unchanged length shows that the extra call neither
  // idled nor waited.
  EXPECT_EQ(reader.Log.size(), c.Log.size());
}

// The Escape cases trace the deadline: a wait of 500 interrupted after 200 is resumed with 300,
// and after 700 with 0 rather than a negative time. A further byte of an unfinished sequence
// starts the 500 again, and when that closes, ESC [ becomes Alt+[, codes 0 and 26. That 26 follows
// a 0, so it must not suspend. In the suspension case the repaint request must be gone once the
// suspension is handled, or "new size" would be logged twice.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyReaderLoop,
    testing::Values(
        TLoopCase{"keys as they come",
                  {{.Event = TEvent::Bytes, .Bytes = "hd"}},
                  {"idle", "wait", "key 104", "key 100", "idle", "wait", "end"}},
        TLoopCase{
            "a lone Escape once the sequence window has closed",
            {{.Event = TEvent::Bytes, .Bytes = "\x1b"}, {.Event = TEvent::Timeout, .Elapsed = 500}},
            {"idle", "wait", "wait 500", "key 27", "idle", "wait", "end"}},
        TLoopCase{"an interrupted wait keeps the deadline",
                  {{.Event = TEvent::Bytes, .Bytes = "\x1b"},
                   {.Event = TEvent::Interrupted, .Elapsed = 200},
                   {.Event = TEvent::Timeout, .Elapsed = 300}},
                  {"idle", "wait", "wait 500", "wait 300", "key 27", "idle", "wait", "end"}},
        TLoopCase{"a deadline already past is a wait of no time",
                  {{.Event = TEvent::Bytes, .Bytes = "\x1b"},
                   {.Event = TEvent::Interrupted, .Elapsed = 700},
                   {.Event = TEvent::Timeout}},
                  {"idle", "wait", "wait 500", "wait 0", "key 27", "idle", "wait", "end"}},
        TLoopCase{"a stop wins over the keys that came before it",
                  {{.Event = TEvent::Bytes, .Bytes = "hd", .Stop = TStopRequest::Terminate}},
                  {"idle", "wait", "end"},
                  TStopRequest::Terminate},
        TLoopCase{"a stop ends a wait and the keys",
                  {{.Event = TEvent::Interrupted, .Stop = TStopRequest::HangUp}},
                  {"idle", "wait", "end"},
                  TStopRequest::HangUp},
        TLoopCase{"a suspension takes the new size once, the resize's with it",
                  {{.Event = TEvent::Interrupted, .Suspend = true, .Repaint = true},
                   {.Event = TEvent::Bytes, .Bytes = "h"}},
                  {"idle", "wait", "suspend", "new size", "idle", "wait", "key 104", "idle", "wait",
                   "end"}},
        TLoopCase{"a continue after a stop from outside takes the terminal again, then repaints",
                  {{.Event = TEvent::Interrupted, .Repaint = true, .Continue = true},
                   {.Event = TEvent::Bytes, .Bytes = "h"}},
                  {"idle", "wait", "retake", "new size", "idle", "wait", "key 104", "idle", "wait",
                   "end"}},
        TLoopCase{"Ctrl+Z suspends, takes the new size and is passed on",
                  {{.Event = TEvent::Bytes, .Bytes = "\x1a"}},
                  {"idle", "wait", "suspend", "new size", "key 26", "idle", "wait", "end"}},
        TLoopCase{"Ctrl+Z without job control is only a key",
                  {{.Event = TEvent::Bytes, .Bytes = "\x1a"}},
                  {"idle", "wait", "key 26", "idle", "wait", "end"},
                  TStopRequest::None,
                  false},
        TLoopCase{
            "an extended key's second code 26 is not Ctrl+Z",
            {{.Event = TEvent::Bytes, .Bytes = "\x1b"},
             {.Event = TEvent::Bytes, .Bytes = "[", .Elapsed = 100},
             {.Event = TEvent::Timeout, .Elapsed = 500}},
            {"idle", "wait", "wait 500", "wait 500", "key 0", "key 26", "idle", "wait", "end"}},
        TLoopCase{"the end of input", {{.Event = TEvent::End}}, {"idle", "wait", "end"}}),
    [](const testing::TestParamInfo<TLoopCase>& test) { return CaseName(test.param.Name); });

// The hook samples the terminal at the moment of each wait, so a window presented only after the
// wait would show up here as a row one key behind. There are four waits: the three scripted and
// the one that ends the input.
TEST(KeyReader, PresentsTheWindowBeforeEachWaitAndRepaintsAfterAResize) {
  TReader reader({{.Event = TEvent::Bytes, .Bytes = "a"},
                  {.Event = TEvent::Bytes, .Bytes = "b"},
                  {.Event = TEvent::Interrupted, .Repaint = true}});
  std::vector<std::string> shown;
  std::vector<int> flushes;
  reader.Input.OnWait = [&] {
    shown.push_back(reader.Terminal.Row(1));
    flushes.push_back(reader.Terminal.Flushes);
  };
  // Echoing each key changes the window, which gives the next pass something to present.
  while (const auto code = reader.Keys.ReadKeyCode())
    reader.Window.WriteText(static_cast<char>(*code));
  // Nothing is typed before the first wait, and the resize adds no text, so the last two rows are
  // equal.
  EXPECT_EQ(shown, (std::vector<std::string>{"", "a", "ab", "ab"}));
  // The resize draws the unchanged window anew.
  EXPECT_EQ(flushes, (std::vector<int>{1, 2, 3, 4}));
}

// The string is given to the decoder through the constructor. It is bound to F1 without modifiers,
// so it must come out as the extended pair 0 and 59, in two reads with no wait between them.
TEST(KeyReader, DecodesTheTerminalsOwnKeyStrings) {
  TReader reader({{.Event = TEvent::Bytes, .Bytes = "\x1b[99~"}},
                 {{"\x1b[99~", TNamedKey::F1, {}}});
  reader.ReadAll();
  EXPECT_EQ(reader.Log, (TLog{"idle", "wait", "key 0", "key 59", "idle", "wait", "end"}));
}

}  // namespace
