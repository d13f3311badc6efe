/*
 * Runs a program in a pseudo-terminal and plays the terminal for it. Output read from the master
 * is kept as raw bytes, fed to a vterm screen that the tests inspect, and searched for idle
 * markers, which tell when the program has finished with its input. Nothing reads in the
 * background: output moves while a call such as WaitIdle, Pump or WaitExit runs. For a job, the
 * direct child stays as a small shell, and the program is that shell's child.
 */
#include "e2e/pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <vterm.h>

#include "terminal/idle_marker.h"

namespace {

using TClock = std::chrono::steady_clock;

// Stops at 0 once the deadline has passed, since a negative timeout would make poll wait for ever.
int MillisLeft(TClock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// The shell in miniature of a job: what a shell with job control does when its job stops, and
// its fg and kill (SIGUSR1 and SIGUSR2 from the test).
pid_t shellJob = -1;
// Read before the job is forked, so these are the modes from before the program could change them.
termios shellModes{};

void ForegroundJob(int) {
  // The terminal is handed over before the job wakes; continued in the background, it could be
  // stopped again on touching the terminal.
  tcsetpgrp(STDIN_FILENO, shellJob);
  kill(-shellJob, SIGCONT);
}

void KillJob(int) {
  kill(-shellJob, SIGTERM);
  // A stopped process acts on SIGTERM once it is continued.
  kill(-shellJob, SIGCONT);
}

[[noreturn]] void RunShell(pid_t job) {
  shellJob = job;
  // The job makes the same call for itself, so its group exists whichever process runs first.
  setpgid(job, job);
  signal(SIGTTOU, SIG_IGN);  // the shell sets the terminal from the background
  signal(SIGUSR1, ForegroundJob);
  signal(SIGUSR2, KillJob);
  for (;;) {
    int status = 0;
    if (waitpid(job, &status, WUNTRACED) < 0) {
      if (errno == EINTR) continue;
      _exit(127);
    }
    if (WIFSTOPPED(status)) {
      // The shell's own modes first, then the terminal: a test sees the stop once both are done.
      tcsetattr(STDIN_FILENO, TCSADRAIN, &shellModes);
      tcsetpgrp(STDIN_FILENO, getpgrp());
      continue;
    }
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  }
}

}  // namespace

int TerminalIndex(int pc) {
  // The low three bits go through the table and the 8 is added back unchanged, so a colour and the
  // one 8 above it stay 8 apart.
  return "\0\4\2\6\1\5\3\7"[pc & 7] + (pc & 8);
}

long CpuMillis(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The name may hold spaces and parentheses itself, so the last one marks its end.
  const auto name = text.rfind(')');
  if (name == std::string::npos) return -1;
  // After the name: the state, then fields 4 to 13, then the user and system times in ticks.
  std::istringstream fields(text.substr(name + 2));
  std::string field;
  for (int i = 3; i <= 13; ++i) fields >> field;
  long user = 0;
  long system = 0;
  if (!(fields >> user >> system)) return -1;
  // At 100 ticks a second, 25 ticks make 250 ms.
  return (user + system) * 1000 / sysconf(_SC_CLK_TCK);
}

std::string BuiltProgram(const std::string& name) {
  return std::string(BLACKJACK_BIN_DIR) + "/" + name;
}

TPtySession::TPtySession(const std::vector<std::string>& argv, const TOptions& options) {
  winsize size{};
  if (!options.ReportsNoSize) {
    // The size told to the program may differ from the one vterm is given below; a reported size
    // of 0 means the real one.
    size.ws_col = static_cast<unsigned short>(options.ReportedColumns > 0 ? options.ReportedColumns
                                                                          : options.Columns);
    size.ws_row =
        static_cast<unsigned short>(options.ReportedRows > 0 ? options.ReportedRows : options.Rows);
  }
  // The program's side of the input terminal is ours only until the fork.
  TFileDescriptor inputSlave;
  if (options.SeparateInput &&
      openpty(inputMaster_.Receive(), inputSlave.Receive(), nullptr, nullptr, &size) != 0) {
    throw std::runtime_error("openpty failed");
  }
  child_ = forkpty(master_.Receive(), nullptr, nullptr, &size);
  if (child_ < 0) throw std::runtime_error("forkpty failed");
  if (child_ == 0) {
    if (inputSlave.IsOpen()) {
      // Only standard input moves to the second terminal; the outputs stay on the one from
      // forkpty.
      dup2(inputSlave.Get(), STDIN_FILENO);
      inputSlave.Close();
      inputMaster_.Close();
    }
    RunChild(argv, options);
  }
  // A write to a full terminal then fails with EAGAIN, and Send can read output instead of
  // blocking while the program blocks too.
  fcntl(master_.Get(), F_SETFL, fcntl(master_.Get(), F_GETFL) | O_NONBLOCK);
  vterm_.reset(vterm_new(options.Rows, options.Columns));
  vterm_set_utf8(vterm_.get(), 1);
  input_.emplace(vterm_.get());
  screen_ = vterm_obtain_screen(vterm_.get());
  vterm_screen_enable_altscreen(screen_, 1);
  static const VTermScreenCallbacks Callbacks = {
      nullptr,
      nullptr,
      [](VTermPos pos, VTermPos, int, void* user) {
        auto* self = static_cast<TPtySession*>(user);
        self->cursorColumn_ = pos.col + 1;
        self->cursorRow_ = pos.row + 1;
        return 1;
      },
      [](VTermProp prop, VTermValue* value, void* user) {
        auto* self = static_cast<TPtySession*>(user);
        if (prop == VTERM_PROP_CURSORVISIBLE) self->cursorVisible_ = value->boolean != 0;
        if (prop == VTERM_PROP_ALTSCREEN) self->altScreen_ = value->boolean != 0;
        return 1;
      },
      nullptr,
      nullptr,
      nullptr,
      nullptr,
  };
  // The callbacks keep this address, so the session must stay where it was built.
  vterm_screen_set_callbacks(screen_, &Callbacks, this);
  vterm_screen_reset(screen_, 1);
}

void TPtySession::RunChild(const std::vector<std::string>& argv, const TOptions& options) {
  // Crashes are part of the tests: no core files.
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  if (options.AddressSpaceMiB > 0) {
    const auto bytes = static_cast<rlim_t>(options.AddressSpaceMiB) * 1024 * 1024;
    const rlimit addressSpace{bytes, bytes};
    // Resource limits survive execv, so this one binds the program: 64 MiB gives 67108864 bytes.
    setrlimit(RLIMIT_AS, &addressSpace);
  }
  setenv("TERM", options.Term.c_str(), 1);
  setenv("LC_ALL", options.Locale.c_str(), 1);
  unsetenv("COLUMNS");
  unsetenv("LINES");
  unsetenv("NO_COLOR");
  for (const std::string& entry : options.Environment) {
    // Split at the first equals sign, so "A=b=c" sets A to "b=c"; a bare name unsets. Coming after
    // the defaults above, an entry can override them.
    const auto equals = entry.find('=');
    if (equals == std::string::npos) {
      unsetenv(entry.c_str());
    } else {
      setenv(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str(), 1);
    }
  }
  // An ignored signal stays ignored across execv.
  if (options.StopIgnored) signal(SIGTSTP, SIG_IGN);
  // The flag belongs to the open file description, so without a separate input the program's
  // outputs become non-blocking as well.
  if (options.NonBlocking) fcntl(STDIN_FILENO, F_SETFL, fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
  if (options.Job) {
    // This process stays as the session's leader, a shell in miniature: the program runs in a
    // process group of its own, in the foreground, and its exit status is passed on.
    tcgetattr(STDIN_FILENO, &shellModes);
    const pid_t job = fork();
    if (job > 0) RunShell(job);
    if (job == 0) {
      setpgid(0, 0);
      // Taking the terminal from a background group raises SIGTTOU, which would stop the job
      // before its exec. The default is restored because execv would pass the ignoring on.
      signal(SIGTTOU, SIG_IGN);
      tcsetpgrp(STDIN_FILENO, getpgrp());
      signal(SIGTTOU, SIG_DFL);
    }
  }
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  execv(args[0], args.data());
  _exit(127);
}

TPtySession::~TPtySession() {
  if (!exited_ && child_ > 0) {
    // A job of its own is killed with its shell.
    const pid_t job = master_.IsOpen() ? tcgetpgrp(master_.Get()) : -1;
    if (job > 0 && job != child_) kill(-job, SIGKILL);
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
}

void TPtySession::TVTermFree::operator()(VTerm* vterm) const {
  vterm_free(vterm);
}

// A write may take part of the bytes, and the rest goes round again. On an error other than EAGAIN
// or EINTR the rest is dropped without a report.
void TPtySession::Send(std::string_view bytes) {
  const int to = inputMaster_.IsOpen() ? inputMaster_.Get() : master_.Get();
  while (!bytes.empty()) {
    const ssize_t written = write(to, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EAGAIN || errno == EINTR) {
        Pump(1);
        continue;
      }
      return;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

// False means that no more output will come. A timeout returns true, so callers keep their own
// deadline.
bool TPtySession::ReadOnce(int timeoutMillis) {
  if (!master_.IsOpen()) return false;
  pollfd fd{master_.Get(), POLLIN, 0};
  if (poll(&fd, 1, timeoutMillis) <= 0) return true;
  char buffer[65536];
  const ssize_t count = read(master_.Get(), buffer, sizeof buffer);
  if (count > 0) {
    output_.append(buffer, static_cast<std::size_t>(count));
    input_->Write(std::string_view(buffer, static_cast<std::size_t>(count)));
    CountMarkers();
    return true;
  }
  // Otherwise EIO: the program has closed the terminal.
  return count < 0 && (errno == EAGAIN || errno == EINTR);
}

// Each marker is counted once: with a marker of 5 bytes and 100 scanned, the search restarts at
// 96, where a match needs at least one new byte.
void TPtySession::CountMarkers() {
  // Start a little before the new bytes, in case a marker was split between two reads.
  std::size_t at = scanned_ >= IdleMarker.size() ? scanned_ - IdleMarker.size() + 1 : 0;
  while ((at = output_.find(IdleMarker, at)) != std::string::npos) {
    ++idleSeen_;
    at += IdleMarker.size();
    scanned_ = at;
  }
  scanned_ = std::max(scanned_, output_.size());
}

bool TPtySession::WaitIdle(int timeoutMillis) {
  const auto deadline = TClock::now() + std::chrono::milliseconds(timeoutMillis);
  while (idleSeen_ <= idleTaken_) {
    const int left = MillisLeft(deadline);
    if (left == 0 || !ReadOnce(std::min(left, 50))) return false;
  }
  // Takes all markers seen so far: with 2 seen and 0 taken, one call uses up both, and the next
  // waits for a third.
  idleTaken_ = idleSeen_;
  return true;
}

// Returns early once the terminal is closed, so it is no dependable sleep.
void TPtySession::Pump(int millis) {
  const auto deadline = TClock::now() + std::chrono::milliseconds(millis);
  while (MillisLeft(deadline) > 0 && ReadOnce(MillisLeft(deadline))) {
  }
}

void TPtySession::Resize(int columns, int rows) {
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  ioctl(master_.Get(), TIOCSWINSZ, &size);  // the kernel sends SIGWINCH to the program
  vterm_set_size(vterm_.get(), rows, columns);
}

// Unlike Resize, this leaves vterm's size alone, so the program is told a size that the screen
// does not have.
void TPtySession::ReportSize(int columns, int rows) {
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  ioctl(master_.Get(), TIOCSWINSZ, &size);
}

int TPtySession::Unread() const {
  int count = 0;
  ioctl(master_.Get(), FIONREAD, &count);
  return count;
}

termios TPtySession::OutputModes() const {
  termios modes{};
  tcgetattr(master_.Get(), &modes);  // a master shares its terminal's modes
  return modes;
}

termios TPtySession::InputModes() const {
  termios modes{};
  tcgetattr(inputMaster_.IsOpen() ? inputMaster_.Get() : master_.Get(), &modes);
  return modes;
}

// For a job this reaches the small shell, not the program; SignalJob is for that.
void TPtySession::Signal(int signal) {
  kill(child_, signal);
}

void TPtySession::SignalJob(int signal) {
  const pid_t job = FirstChild();
  // Without the check, the -1 for no child would turn into a signal to process 1.
  if (job > 0) kill(-job, signal);
}

pid_t TPtySession::FirstChild() const {
  std::ifstream children("/proc/" + std::to_string(child_) + "/task/" + std::to_string(child_) +
                         "/children");
  pid_t first = -1;
  return children >> first ? first : -1;
}

bool TPtySession::JobStopped() const {
  const pid_t job = FirstChild();
  std::ifstream stat("/proc/" + std::to_string(job) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The state follows the command's name in parentheses.
  const auto name = text.rfind(')');
  // The child leads its own process group, so the last test holds once RunShell has taken the
  // terminal back, after restoring the modes.
  return job > 0 && name != std::string::npos && text.compare(name, 3, ") T") == 0 &&
         tcgetpgrp(master_.Get()) == child_;
}

// Needs a session with a job: RunShell's handler answers the signal, whose default action is to
// end the process.
void TPtySession::ContinueJob() {
  kill(child_, SIGUSR1);
}

void TPtySession::KillJob() {
  kill(child_, SIGUSR2);
}

// Opened at first use and then kept. While it is open, the program's exit no longer closes the
// terminal, so ReadOnce sees no EIO and WaitExit relies on Reap.
int TPtySession::Slave() {
  if (!slave_.IsOpen())
    slave_ = TFileDescriptor(open(ptsname(master_.Get()), O_RDWR | O_NOCTTY | O_CLOEXEC));
  return slave_.Get();
}

void TPtySession::StallOutput(bool stalled) {
  tcflow(Slave(), stalled ? TCOOFF : TCOON);
}

int TPtySession::PendingInput() {
  int count = -1;
  ioctl(Slave(), FIONREAD, &count);
  return count;
}

void TPtySession::Hangup() {
  master_.Close();
}

// Does not block, and can be called again: the status is collected once and then kept. A program
// killed by SIGKILL, signal 9, gives 137.
bool TPtySession::Reap() {
  int status = 0;
  rusage usage{};
  if (!exited_ && wait4(child_, &status, WNOHANG, &usage) == child_) {
    exited_ = true;
    peakKilobytes_ = usage.ru_maxrss;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return exited_;
}

// Output stays unread, so a program blocked on a full terminal runs into the timeout and gives -1.
int TPtySession::WaitExitUnread(int timeoutMillis) {
  const auto deadline = TClock::now() + std::chrono::milliseconds(timeoutMillis);
  while (!Reap()) {
    if (MillisLeft(deadline) == 0) return -1;
    usleep(5000);
  }
  return status_;
}

int TPtySession::WaitExit(int timeoutMillis) {
  const auto deadline = TClock::now() + std::chrono::milliseconds(timeoutMillis);
  while (!exited_) {
    // Reading while waiting keeps the program from blocking on its last output.
    if (master_.IsOpen() && !ReadOnce(std::min(std::max(MillisLeft(deadline), 1), 50))) {
      // The terminal closed; the program is ending.
    }
    if (Reap()) break;
    if (MillisLeft(deadline) == 0) return -1;
    // With the master closed, ReadOnce no longer paces the loop.
    if (!master_.IsOpen()) usleep(10000);
  }
  // Output written just before the exit may still be waiting.
  while (master_.IsOpen() && ReadOnce(10)) {
    pollfd fd{master_.Get(), POLLIN, 0};
    if (poll(&fd, 1, 0) <= 0) break;
  }
  return status_;
}

std::string TPtySession::Row(int row) const {
  int rows = 0;
  int columns = 0;
  vterm_get_size(vterm_.get(), &rows, &columns);
  std::string text;
  for (int column = 1; column <= columns; ++column) text += CellAt(column, row).Text;
  // On a blank row the search gives npos, and npos + 1 is 0, so the whole text goes.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

TPtySession::TCell TPtySession::CellAt(int column, int row) const {
  return ReadVtermCell(screen_, column, row);
}
