// The modes that the game sets for its run, in the terminal's own strings: the keypad as terminfo's
// key strings have it (smkx), Alt as an ESC prefix (xterm's mode 1036), each given back at every
// end; and a signal's restore, which undoes exactly what went out, nothing before the first byte.
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "e2e/file_descriptor.h"
#include "e2e/helpers.h"
#include "e2e/piped_run.h"
#include "e2e/pty_session.h"
#include "terminal/idle_marker.h"

namespace {

constexpr const char* MetaSendsEscape = "\x1b[?1036s\x1b[?1036h";
constexpr const char* MetaRestore = "\x1b[?1036r";

// A capability of a terminal type, as tput sends it.
std::string Capability(const std::string& term, const std::string& name,
                       const std::vector<std::string>& parameters = {}) {
  std::vector<std::string> argv = {"/usr/bin/tput", "-T", term, name};
  argv.insert(argv.end(), parameters.begin(), parameters.end());
  return RunPiped(argv).Out;
}

const char* const Terms[] = {"xterm-256color", "screen-256color", "rxvt-unicode-256color",
                             "st-256color"};

// The modes go out first, before the alternate screen; given back before the normal one, at every
// end, and taken again after a suspension.
TEST(TerminalModes, TakenAtTheStartGivenBackAtEveryEnd) {
  const TEnding endings[] = {{"X", 0}, {"SIGTERM", SIGTERM}, {"SIGPIPE", SIGPIPE}};
  for (const char* term : Terms) {
    const std::string keypad = Capability(term, "smkx");
    const std::string keypadOff = Capability(term, "rmkx");
    const std::string normalScreen = Capability(term, "rmcup");
    ASSERT_FALSE(keypad.empty()) << term;
    for (const TEnding& ending : endings) {
      const std::string name = std::string(term) + " " + ending.Name;
      TPtySession game = Game({.Term = term});
      ASSERT_TRUE(game.WaitIdle()) << name;
      EXPECT_EQ(game.Output().rfind(MetaSendsEscape + keypad + Capability(term, "smcup"), 0), 0u)
          << name;
      TypeBytes(game, "\r");
      if (ending.Signal == 0) {
        game.Send("x");
      } else {
        game.Signal(ending.Signal);
      }
      EXPECT_EQ(game.WaitExit(), ending.Signal == 0 ? 0 : 128 + ending.Signal) << name;
      const std::string& output = game.Output();
      const std::size_t end = output.rfind(IdleMarker);
      ASSERT_NE(end, std::string::npos) << name;
      const std::size_t restored = output.find(MetaRestore, end);
      EXPECT_NE(restored, std::string::npos) << name;
      EXPECT_LT(restored, output.find(normalScreen, end)) << name;
      EXPECT_NE(output.find(keypadOff, end), std::string::npos) << name;
    }
  }
}

TEST(TerminalModes, ASuspensionGivesThemBackAndTakesThemAgain) {
  TPtySession game = Game();
  ASSERT_TRUE(game.WaitIdle());
  const std::size_t before = game.Output().size();
  game.Signal(SIGTSTP);  // restored and taken again at once: see TerminalLifeCycle
  ASSERT_TRUE(game.WaitIdle());
  const std::string after = game.Output().substr(before);
  const std::size_t left = after.find("\x1b[?1049l");
  ASSERT_NE(left, std::string::npos);
  EXPECT_LT(after.find(MetaRestore), left);
  EXPECT_NE(after.find("\x1b[?1l\x1b>", left), std::string::npos);
  EXPECT_NE(after.find(std::string(MetaSendsEscape) + "\x1b[?1h\x1b=\x1b[?1049h", left),
            std::string::npos);
  game.Send("\rx");
  EXPECT_EQ(game.WaitExit(), 0);
}

// A FIFO in a folder of its own, removed with the test.
class TPausePoint {
 public:
  TPausePoint() {
    std::string name = (std::filesystem::temp_directory_path() / "blackjack-pause-XXXXXX").string();
    folder_ = mkdtemp(name.data()) != nullptr ? name : "";
    made_ = !folder_.empty() && mkfifo(Path().c_str(), 0600) == 0;
    // Opened for reading at once, so that the program's open for writing does not wait.
    if (made_) reader_ = TFileDescriptor(open(Path().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  }
  ~TPausePoint() {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  TPausePoint(const TPausePoint&) = delete;
  TPausePoint& operator=(const TPausePoint&) = delete;

  bool Made() const { return made_ && reader_.Get() >= 0; }
  std::string Path() const { return folder_ + "/pause"; }
  // Whether the program says that it has paused, within 10 s.
  bool Paused() {
    pollfd said{reader_.Get(), POLLIN, 0};
    if (poll(&said, 1, 10000) != 1) return false;
    char word[16] = {};
    return read(reader_.Get(), word, sizeof word) > 0 && std::string(word) == "paused\n";
  }

 private:
  std::string folder_;
  bool made_ = false;
  TFileDescriptor reader_;
};

// The game pauses where it has taken the terminal's modes and sent it nothing yet.
TEST(TerminalModes, ASignalBeforeTheFirstByteSendsNothing) {
  const TEnding endings[] = {{"SIGTERM", SIGTERM},
                             {"SIGHUP", SIGHUP},
                             {"SIGINT", SIGINT},
                             {"SIGQUIT", SIGQUIT},
                             {"SIGPIPE", SIGPIPE}};
  for (const TEnding& ending : endings) {
    TPausePoint pause;
    ASSERT_TRUE(pause.Made());
    TPtySession game = Game({.Environment = {"BLACKJACK_PAUSE_BEFORE_OUTPUT=" + pause.Path()}});
    ASSERT_TRUE(pause.Paused()) << ending.Name;
    EXPECT_FALSE(Cooked(game.OutputModes())) << ending.Name;
    game.Signal(ending.Signal);
    EXPECT_EQ(game.WaitExit(), 128 + ending.Signal) << ending.Name;
    EXPECT_EQ(game.Output(), "") << ending.Name;
    EXPECT_TRUE(Cooked(game.OutputModes())) << ending.Name;
  }
}

// Once the screen is out, a signal outside the orderly end (a fatal one) sends the terminal's own
// strings: the modes, the colours, the cursor, the normal screen (or the bottom row, where the
// screen stays), whatever TERM is.
TEST(TerminalModes, ASignalsRestoreIsTheTerminalsOwnUndo) {
  for (const char* term : {"xterm-256color", "screen-256color", "linux", "vt100"}) {
    TPtySession game = Game({.Term = term});
    ASSERT_TRUE(game.WaitIdle()) << term;
    TypeBytes(game, "\rd");
    game.Signal(SIGPIPE);
    EXPECT_EQ(game.WaitExit(), 128 + SIGPIPE) << term;
    const std::string normalScreen = Capability(term, "rmcup");
    const std::string expected =
        MetaRestore + Capability(term, "rmkx") + Capability(term, "sgr0") +
        (std::string(term) == "vt100" ? "" : Capability(term, "op")) + Capability(term, "cnorm") +
        (normalScreen.empty() ? Capability(term, "cup", {"27", "0"}) : normalScreen);
    const std::string& output = game.Output();
    EXPECT_EQ(output.substr(output.rfind(IdleMarker) + IdleMarker.size()), expected) << term;
    EXPECT_TRUE(Cooked(game.OutputModes())) << term;
  }
}

}  // namespace
