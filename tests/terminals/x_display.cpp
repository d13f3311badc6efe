#include "terminals/x_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <vector>

extern char** environ;

namespace {

// ":20": a display's name. (Not ":" + ...: GCC 12 warns of an overlap there, -Wrestrict.)
std::string NameOf(int number) {
  std::string name = ":";
  name += std::to_string(number);
  return name;
}

constexpr int FirstDisplay = 20;
constexpr int LastDisplay = 39;
constexpr int StartMilliseconds = 20000;

// Reads up to the newline, or false when the writer ends or is silent for the start's time. Xvfb
// writes the number and the newline in two writes and ends when the second fails: the reader
// stays for both.
bool ReadLine(int fd) {
  std::array<char, 16> written{};
  pollfd wait{.fd = fd, .events = POLLIN, .revents = 0};
  while (poll(&wait, 1, StartMilliseconds) == 1) {
    const ssize_t got = read(fd, written.data(), written.size());
    if (got <= 0) return false;
    if (std::find(written.begin(), written.begin() + got, '\n') != written.begin() + got)
      return true;
  }
  return false;
}

// Starts Xvfb on :number and waits for the line it writes once it takes connections; -1 when it
// ends first (the number is taken, perhaps by a test beside this one).
pid_t StartServer(int number) {
  std::array<int, 2> ready{};
  if (pipe(ready.data()) != 0) return -1;
  const std::string name = NameOf(number);
  const std::string fd = std::to_string(ready[1]);
  std::vector<std::string> words = {"Xvfb", name, "-nolisten", "tcp", "-screen", "0",
                                    "1280x1024x24", "-displayfd", fd, "-nocursor",
                                    // No reset when the last client leaves: the keymap stays.
                                    "-noreset"};
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, ready[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t server = -1;
  const int failed = posix_spawnp(&server, "Xvfb", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(ready[1]);
  const bool told = failed == 0 && ReadLine(ready[0]);
  close(ready[0]);
  if (told) return server;
  if (failed == 0) {
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
  }
  return -1;
}

}  // namespace

TXDisplay::TXDisplay() {
  for (int number = FirstDisplay; number <= LastDisplay && server_ < 0; ++number) {
    if (std::filesystem::exists(std::string("/tmp/.X") + std::to_string(number) + "-lock")) {
      why_.append(" ").append(std::to_string(number)).append(" taken;");
      continue;
    }
    // The tests beside this one try the same numbers at the same time: one takes each.
    const std::string claim =
        std::string("/tmp/blackjack-display-") + std::to_string(number) + ".lock";
    claim_ = open(claim.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    const bool claimed = claim_ >= 0 && flock(claim_, LOCK_EX | LOCK_NB) == 0;
    if (claimed) server_ = StartServer(number);
    const std::string name = NameOf(number);
    // The server's own keys off, which the default keymap puts on keys of the key table: Ctrl+Alt
    // with F1 to F12 switches consoles, Ctrl+Alt with keypad + and - the screen's mode. That it
    // works shows the display usable too.
    const std::string keymap = "setxkbmap -display " + name + " -option srvrkeys:none 2>/dev/null";
    if (server_ > 0 && std::system(keymap.c_str()) == 0) {
      displayName_ = name;
      setenv("DISPLAY", displayName_.c_str(), 1);
      return;
    }
    why_.append(" ").append(std::to_string(number));
    why_.append(!claimed ? " claimed;" : server_ > 0 ? " no keymap;" : " Xvfb ended;");
    if (server_ > 0) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
      server_ = -1;
    }
    if (claim_ >= 0) close(claim_);
    claim_ = -1;
  }
}

TXDisplay::~TXDisplay() {
  if (server_ <= 0) return;
  kill(server_, SIGTERM);
  waitpid(server_, nullptr, 0);
  close(claim_);
}
