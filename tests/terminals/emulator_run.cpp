/*
 * Starts a terminal emulator with a temporary home folder and drives it from outside: programs
 * inside it write lines to a FIFO, which come back as events, and xdotool acts on its window. The
 * constructor makes the folder, then the FIFO, then the process, and stops at the first of the two
 * that fails, leaving the later members at their empty values, which the other methods check.
 * NextEvent alone reads the FIFO, and AwaitEvent calls it. Window finds the id once and keeps it
 * for Size, Resize and Focus; Type names no window, so the focus has to be set before it.
 */
#include "terminals/emulator_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

extern char** environ;

namespace {

// pclose also waits for the command to end, so none is left running or unreaped.
struct TPipeCloser {
  void operator()(std::FILE* pipe) const { pclose(pipe); }
};

// Only the first placeholder is replaced; 7 is its length. "LocalTabTitleFormat={title}" keeps its
// part before the brace.
std::string Replaced(std::string word, const std::string& title) {
  const std::size_t at = word.find("{title}");
  if (at != std::string::npos) word.replace(at, 7, title);
  return word;
}

}  // namespace

// Runs through the shell; the exit status is dropped, so a command that fails looks like one that
// prints nothing.
std::string CommandOutput(const std::string& command) {
  const std::unique_ptr<std::FILE, TPipeCloser> pipe(popen(command.c_str(), "r"));
  if (!pipe) return "";
  std::string output;
  std::array<char, 256> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe.get()) != nullptr) output += buffer.data();
  return output;
}

TEmulatorRun::TEmulatorRun(const TEmulator& emulator, const std::string& term) {
  std::string pattern = (std::filesystem::temp_directory_path() / "blackjack-terminal-XXXXXX");
  // mkdtemp writes the final name over the X's, so pattern has to be a modifiable string.
  if (mkdtemp(pattern.data()) == nullptr) return;
  folder_ = pattern;
  fifo_ = folder_ + "/events";
  if (mkfifo(fifo_.c_str(), 0600) != 0) return;
  // Read and write: no writer's open blocks, and the last writer's close is no end of file.
  events_ = open(fifo_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  title_ = "blackjack-test-" + std::to_string(getpid()) + "-" + emulator.Name;
  std::vector<std::string> words;
  for (const std::string& word : emulator.Arguments) {
    words.push_back(Replaced(word, title_));
    if (words.back() != word) titled_ = true;
  }
  if (emulator.CommandOption != nullptr) words.emplace_back(emulator.CommandOption);
  words.insert(words.end(), {"sh", std::string(BLACKJACK_SOURCE_DIR) + "/tests/terminals/inside.sh",
                             BLACKJACK_BIN_DIR, term});
  // These pointers lead into words, which must not change until the spawn is done.
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // Its own home, for the terminals that keep settings there, and UTF-8.
  setenv("HOME", folder_.c_str(), 1);
  // setenv changes this process's own environment: the emulator inherits it through environ, and
  // so do later xdotool commands.
  setenv("XDG_CONFIG_HOME", (folder_ + "/config").c_str(), 1);
  setenv("LANG", "C.UTF-8", 1);
  // LC_ALL would override LANG.
  unsetenv("LC_ALL");
  setenv("BLACKJACK_EVENTS", fifo_.c_str(), 1);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (folder_ + "/output").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // After the open above, so that both streams share the one file.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // With no group set, the child leads a new group whose id is its own pid; the destructor relies
  // on this.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  // A failure comes back as an error number and leaves the pid unspecified, hence the reset to -1.
  if (posix_spawnp(&emulator_, argv[0], &actions, &attributes, argv.data(), environ) != 0) {
    emulator_ = -1;
  }
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
}

TEmulatorRun::~TEmulatorRun() {
  if (emulator_ > 0) {
    // The negative id signals the whole group, not just the emulator.
    kill(-emulator_, SIGKILL);
    waitpid(emulator_, nullptr, 0);
  }
  if (events_ >= 0) close(events_);
  if (!folder_.empty()) std::filesystem::remove_all(folder_);
}

// One read may bring several lines or part of one: after "a\nb", "a" is returned and "b" waits in
// pending_. A whole line already there is returned even when no time is left.
std::optional<std::string> TEmulatorRun::NextEvent(int milliseconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    const std::size_t end = pending_.find('\n');
    if (end != std::string::npos) {
      std::string line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      return line;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd wait{.fd = events_, .events = POLLIN, .revents = 0};
    if (events_ < 0 || left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) != 1) {
      return std::nullopt;
    }
    std::array<char, 512> buffer{};
    const ssize_t count = read(events_, buffer.data(), buffer.size());
    if (count > 0) pending_.append(buffer.data(), static_cast<std::size_t>(count));
  }
}

// Events that don't match are consumed and lost. The deadline covers them all together, not each
// one.
bool TEmulatorRun::AwaitEvent(const std::string& prefix, int milliseconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    const std::optional<std::string> event = NextEvent(static_cast<int>(left.count()));
    if (!event) return false;
    if (event->starts_with(prefix)) return true;
  }
}

const std::string& TEmulatorRun::Window() {
  // Some terminals start their shell before they map their window: looked for until it shows.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (windowId_.empty() && std::chrono::steady_clock::now() < deadline) {
    const std::string found = CommandOutput(
        "xdotool search --onlyvisible " +
        // Some add their own name after the title ("title — Konsole").
        (titled_ ? "--name '^" + title_ + "( .*)?$'" : "--pid " + std::to_string(emulator_)) +
        " 2>/dev/null");
    // Several matches come one to a line, and the first is taken; no match leaves the id empty and
    // the loop goes on.
    windowId_ = found.substr(0, found.find('\n'));
  }
  if (!windowId_.empty() && !focused_) Focus();
  return windowId_;
}

void TEmulatorRun::Focus() {
  if (windowId_.empty()) return;
  CommandOutput("xdotool windowfocus --sync " + windowId_ + " 2>/dev/null");
  focused_ = true;
}

// The keys go unquoted into the command, so blanks separate key presses: "ctrl+0 Left" is two.
void TEmulatorRun::Type(const std::string& keys) {
  CommandOutput("xdotool key --delay 5 " + keys + " 2>/dev/null");
}

std::optional<std::pair<int, int>> TEmulatorRun::Size() {
  const std::string shell =
      CommandOutput("xdotool getwindowgeometry --shell " + Window() + " 2>/dev/null");
  const std::size_t width = shell.find("WIDTH=");
  const std::size_t height = shell.find("HEIGHT=");
  if (width == std::string::npos || height == std::string::npos) return std::nullopt;
  // 6 and 7 skip "WIDTH=" and "HEIGHT="; atoi stops at the line's end, so "WIDTH=672" gives 672.
  return std::pair(std::atoi(shell.c_str() + width + 6), std::atoi(shell.c_str() + height + 7));
}

std::string TEmulatorRun::Output() const {
  std::ifstream output(folder_ + "/output");
  return {std::istreambuf_iterator<char>(output), std::istreambuf_iterator<char>()};
}

void TEmulatorRun::Resize(int width, int height) {
  CommandOutput("xdotool windowsize " + Window() + " " + std::to_string(width) + " " +
                std::to_string(height) + " 2>/dev/null");
}
