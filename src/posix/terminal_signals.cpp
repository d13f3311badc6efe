#include "posix/terminal_signals.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/time.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <span>

namespace terminal_signals {
namespace {

// Signal handlers can only talk through objects like these; they are the program's only globals
// but the terminate handler (src/runtime/plain_terminate.cpp).
volatile std::sig_atomic_t stopSignal = 0;
volatile std::sig_atomic_t repaint = 0;
volatile std::sig_atomic_t suspend = 0;
volatile std::sig_atomic_t waiting = 0;
volatile std::sig_atomic_t continued = 0;
volatile std::sig_atomic_t taken = 0;  // curses has the terminal: its modes, maybe its screen
volatile std::sig_atomic_t sent = 0;   // and bytes have gone out to it since it was taken
volatile std::sig_atomic_t lateStatus = 0;
volatile std::sig_atomic_t closed = 0;
// The terminal's output, kept open here while standard output goes into a file of the program's
// own; -1 while standard output is the terminal.
volatile std::sig_atomic_t terminalCopy = -1;
sigset_t waitMask;
sigset_t resumeSignals;  // SIGCONT and SIGWINCH, spent after a suspension
bool stopIgnored = false;

// The modes to give back: the keys' terminal and the screen's (the same one, usually: setting
// it twice does no harm).
struct TSavedModes {
  int File;
  termios Modes;
  bool Saved;
};
std::array<TSavedModes, 2> savedModes{{{STDIN_FILENO, {}, false}, {STDOUT_FILENO, {}, false}}};

// The terminals' file status flags as the program found them. An earlier program may have left
// O_NONBLOCK set, which would make curses spin on a terminal that does not read: it is cleared
// for the game's run and put back at its end.
struct TSavedFlags {
  int File;
  int Flags;
};
std::array<TSavedFlags, 2> savedFlags{{{STDIN_FILENO, -1}, {STDOUT_FILENO, -1}}};

// The handlers of fatal signals run here, so that a stack overflow can still restore.
std::array<char, std::size_t{64} * 1024> alternateStack;

// The undo of what the program sends a terminal it has taken, in the terminal's own strings, made
// before the first byte goes out. Two of them, so that a new one is made while a handler may read
// the other.
struct TUndo {
  std::array<char, 1024> Bytes;
  std::size_t Size;
};
std::array<TUndo, 2> undos{};
volatile std::sig_atomic_t undoShown = 0;  // the one a handler sends

// Signals that stop the program; it ends with the status 128 + the signal.
constexpr int StopSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
// Signals that only set a flag.
constexpr int FlagSignals[] = {SIGWINCH, SIGCONT, SIGTSTP};
// Every other signal whose default ends the process (and the real-time ones, SIGRTMIN..SIGRTMAX,
// which are not constants).
constexpr int FatalSignals[] = {
    SIGSEGV,   SIGABRT, SIGBUS,    SIGFPE,  SIGILL,  SIGTRAP, SIGSYS, SIGUSR1,
    SIGUSR2,   SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGIO,  SIGPIPE,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};

// Whether the process's group owns the terminals it has (a shell takes its terminal back from a
// stopped job, and a killed job must leave the shell's modes, screen and typed keys alone).
bool InForeground() {
  const pid_t group = getpgrp();
  for (const int file : {STDIN_FILENO, STDOUT_FILENO}) {
    const pid_t owner = tcgetpgrp(file);
    if (owner > 0 && owner != group) return false;
  }
  return true;
}

// Whether the other side of a terminal has closed it (a closed window, a dropped connection).
bool TerminalClosed() {
  std::array<pollfd, 2> files{{{STDIN_FILENO, 0, 0}, {STDOUT_FILENO, 0, 0}}};
  if (poll(files.data(), files.size(), 0) <= 0) return false;
  for (const pollfd& file : files) {
    if ((file.revents & POLLHUP) != 0) return true;
  }
  return false;
}

void PutBackFlags() {
  for (const TSavedFlags& saved : savedFlags) {
    if (saved.Flags >= 0) fcntl(saved.File, F_SETFL, saved.Flags);
  }
}

// Nothing here may block: a terminal that does not read gets only what fits, and the modes are
// set without waiting for the output to drain. Only a terminal that curses holds, and that the
// program's job owns, is restored.
void RestoreWithoutBlocking() {
  // A fault or curses' own exit may come while the first write is captured.
  if (terminalCopy >= 0) dup2(terminalCopy, STDOUT_FILENO);
  if (taken != 0 && InForeground()) {
    const int flags = fcntl(STDOUT_FILENO, F_GETFL);
    const TUndo& undo = undos[static_cast<std::size_t>(undoShown)];
    if (sent != 0 && flags >= 0 && fcntl(STDOUT_FILENO, F_SETFL, flags | O_NONBLOCK) == 0) {
      [[maybe_unused]] auto written = write(STDOUT_FILENO, undo.Bytes.data(), undo.Size);
      // The flag belongs to the file description, which the shell shares.
      fcntl(STDOUT_FILENO, F_SETFL, flags);
    }
    tcflush(STDIN_FILENO, TCIFLUSH);  // keys typed for the program are not the shell's
    GiveBackModes();
    taken = 0;
    sent = 0;
  }
  PutBackFlags();
}

// A closed terminal ends the program with status 1, whether the program sees its input end or
// the hang-up signal first.
[[noreturn]] void EndClosed() {
  RestoreWithoutBlocking();
  _exit(1);
}

// Restores, then ends the process as the signal's default action does.
void EndBy(int signal) {
  RestoreWithoutBlocking();
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal);
  _exit(128 + signal);  // not reached: every signal handled so ends the process
}

void OnStop(int signal) {
  if (signal == SIGHUP && TerminalClosed()) {
    closed = 1;
    if (waiting == 0) EndClosed();
  }
  if (waiting != 0) {
    stopSignal = signal;
  } else {
    EndBy(signal);
  }
}
void OnRepaint(int) {
  repaint = 1;
}
void OnContinue(int) {
  continued = 1;
  repaint = 1;
}
void OnLateEnd(int) {
  RestoreWithoutBlocking();
  _exit(lateStatus);
}
void RestoreAtExit() {
  RestoreWithoutBlocking();
}
void OnSuspend(int) {
  suspend = 1;
}

// A handler that may end the process holds every other signal back, so that the first one decides
// how the process ends.
enum class TOthers { Let, Hold };

void Handle(int signal, void (*handler)(int), int flags = 0, TOthers others = TOthers::Let) {
  struct sigaction action {};
  action.sa_handler = handler;
  if (others == TOthers::Hold) {
    sigfillset(&action.sa_mask);
  } else {
    sigemptyset(&action.sa_mask);
  }
  action.sa_flags = flags;  // no SA_RESTART: a wait for a key is interrupted
  sigaction(signal, &action, nullptr);
}

void SetBlocked(int how, std::span<const int> signals, sigset_t* before = nullptr) {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : signals) sigaddset(&set, signal);
  sigprocmask(how, &set, before);
}

constexpr int Suspend[] = {SIGTSTP};
constexpr int Resume[] = {SIGCONT, SIGWINCH};

}  // namespace

void Install() {
  struct sigaction before {};
  sigaction(SIGTSTP, nullptr, &before);
  stopIgnored = before.sa_handler == SIG_IGN;
  for (TSavedModes& saved : savedModes) saved.Saved = tcgetattr(saved.File, &saved.Modes) == 0;
  // Both are read before either is changed: they are one file description, usually.
  for (TSavedFlags& saved : savedFlags) saved.Flags = fcntl(saved.File, F_GETFL);
  for (const TSavedFlags& saved : savedFlags) {
    if (saved.Flags >= 0) fcntl(saved.File, F_SETFL, saved.Flags & ~O_NONBLOCK);
  }
  // Curses may end the process itself (it calls exit when it runs out of memory).
  std::atexit(RestoreAtExit);
  stack_t stack{};
  stack.ss_sp = alternateStack.data();
  stack.ss_size = alternateStack.size();
  sigaltstack(&stack, nullptr);

  SetBlocked(SIG_BLOCK, FlagSignals, &waitMask);
  sigemptyset(&resumeSignals);
  for (int signal : Resume) sigaddset(&resumeSignals, signal);
  for (int signal : StopSignals) Handle(signal, OnStop, 0, TOthers::Hold);
  Handle(SIGWINCH, OnRepaint);
  Handle(SIGCONT, OnContinue);
  if (!stopIgnored) Handle(SIGTSTP, OnSuspend);
  // A fault inside the handler itself ends the process at once (SA_RESETHAND, SA_NODEFER).
  constexpr int fatalFlags = SA_ONSTACK | SA_NODEFER | static_cast<int>(SA_RESETHAND);
  for (int signal : FatalSignals) Handle(signal, EndBy, fatalFlags, TOthers::Hold);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) {
    Handle(signal, EndBy, fatalFlags, TOthers::Hold);
  }
}

const sigset_t* WaitMask() {
  return &waitMask;
}

void EnterWait() {
  SetBlocked(SIG_BLOCK, StopSignals);
  waiting = 1;
}

void LeaveWait() {
  // One that came since the wait ended still only sets the flag, which the reader looks at next.
  SetBlocked(SIG_UNBLOCK, StopSignals);
  waiting = 0;
}

int StopSignal() {
  return stopSignal;
}

void EndWithMessage(std::string_view line) {
  RestoreWithoutBlocking();
  // Standard error is the terminal, usually, which may take no output.
  const int flags = fcntl(STDERR_FILENO, F_GETFL);
  if (flags >= 0) fcntl(STDERR_FILENO, F_SETFL, flags | O_NONBLOCK);
  [[maybe_unused]] auto written = write(STDERR_FILENO, line.data(), line.size());
  written = write(STDERR_FILENO, "\n", 1);
  if (flags >= 0) fcntl(STDERR_FILENO, F_SETFL, flags);
  _exit(1);
}

void EndWithin(int millis, int status) {
  lateStatus = status;
  Handle(SIGALRM, OnLateEnd, SA_ONSTACK, TOthers::Hold);
  itimerval timer{};
  timer.it_value.tv_sec = millis / 1000;
  timer.it_value.tv_usec = static_cast<suseconds_t>(millis % 1000) * 1000;
  setitimer(ITIMER_REAL, &timer, nullptr);
}

void MarkTaken(bool held) {
  if (!held) sent = 0;
  taken = held ? 1 : 0;
}

void GiveBackModes() {
  for (const TSavedModes& saved : savedModes) {
    if (saved.Saved) tcsetattr(saved.File, TCSANOW, &saved.Modes);
  }
}

void OutputCaptured(int copy) {
  terminalCopy = copy;
}

void PrepareUndo(std::string_view bytes) {
  const auto next = static_cast<std::size_t>(1 - undoShown);
  TUndo& undo = undos[next];
  undo.Size = std::min(bytes.size(), undo.Bytes.size());
  std::copy_n(bytes.begin(), undo.Size, undo.Bytes.begin());
  undoShown = static_cast<std::sig_atomic_t>(next);
}

void Send(std::string_view bytes) {
  sigset_t all;
  sigset_t before;
  sigfillset(&all);
  while (!bytes.empty()) {
    if (sent != 0) {
      const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) return;
      if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    // Until a byte is out, a signal finds nothing to undo: the wait for room lets them in, the
    // write that may send the first byte (which never blocks) holds them back.
    pollfd room{STDOUT_FILENO, POLLOUT, 0};
    if (poll(&room, 1, -1) < 0 && errno != EINTR) return;
    sigprocmask(SIG_BLOCK, &all, &before);
    const int flags = fcntl(STDOUT_FILENO, F_GETFL);
    ssize_t written = -1;
    int error = EAGAIN;
    if (flags >= 0 && fcntl(STDOUT_FILENO, F_SETFL, flags | O_NONBLOCK) == 0) {
      written = write(STDOUT_FILENO, bytes.data(), bytes.size());
      error = errno;
      fcntl(STDOUT_FILENO, F_SETFL, flags);
    }
    if (written > 0) {
      sent = 1;
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    sigprocmask(SIG_SETMASK, &before, nullptr);
    if (written < 0 && error != EAGAIN && error != EINTR) return;
  }
}

void PauseIfAsked() {
  const char* path = std::getenv("BLACKJACK_PAUSE_BEFORE_OUTPUT");
  if (path == nullptr || *path == 0) return;
  const int fifo = open(path, O_WRONLY | O_CLOEXEC);
  if (fifo >= 0) {
    [[maybe_unused]] auto written = write(fifo, "paused\n", 7);
    close(fifo);
  }
  // Only a signal that ends the process comes in here: the others are held outside the key wait.
  for (;;) pause();
}

bool TerminalWasClosed() {
  return closed != 0;
}

bool TakeContinue() {
  const bool wanted = continued != 0;
  continued = 0;
  return wanted;
}

bool TakeRepaint() {
  const bool wanted = repaint != 0;
  repaint = 0;
  return wanted;
}

bool TakeSuspend() {
  const bool wanted = suspend != 0;
  suspend = 0;
  return wanted;
}

void SuspendSelf() {
  Handle(SIGTSTP, SIG_DFL);
  // The whole process group stops, as a cooked terminal stops it for Ctrl+Z: a parent that waits
  // for the game in the same job (make, a script) stops too, and the shell gets its job back.
  kill(0, SIGTSTP);
  SetBlocked(SIG_UNBLOCK, Suspend);  // the pending stop takes effect here
  SetBlocked(SIG_BLOCK, Suspend);
  Handle(SIGTSTP, OnSuspend);
  // The SIGCONT that woke the process, and the SIGWINCH of a resize while it was stopped, wait
  // behind the mask; the caller takes the size and repaints now, so they would only repaint again.
  const timespec now{};
  while (sigtimedwait(&resumeSignals, nullptr, &now) > 0) {
  }
  repaint = 0;
  continued = 0;
}

bool JobControl() {
  return !stopIgnored;
}

}  // namespace terminal_signals
