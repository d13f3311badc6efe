#include "console/terminal_signals.h"

#include <termios.h>
#include <unistd.h>

#include <initializer_list>

namespace terminal_signals {
namespace {

// Signal handlers can only talk through objects like these; they are the program's only globals.
volatile std::sig_atomic_t stopSignal = 0;
volatile std::sig_atomic_t repaint = 0;
volatile std::sig_atomic_t suspend = 0;
termios savedModes{};
bool haveSavedModes = false;
sigset_t waitMask;
bool stopIgnored = false;

// What an xterm-like terminal needs to be usable again: normal colours, the cursor, the normal
// screen.
constexpr char ResetString[] = "\033[0m\033[?25h\033[?1049l\r\n";

void OnStop(int signal) {
  stopSignal = signal;
}
void OnRepaint(int) {
  repaint = 1;
}
void OnSuspend(int) {
  suspend = 1;
}

void OnCrash(int signal) {
  if (haveSavedModes) tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedModes);
  [[maybe_unused]] auto written = write(STDOUT_FILENO, ResetString, sizeof ResetString - 1);
  // SA_RESETHAND has put the default action back: raising again ends the process as it would
  // have ended.
  raise(signal);
}

void Handle(int signal, void (*handler)(int), int flags = 0) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;  // no SA_RESTART: a wait for a key is interrupted
  sigaction(signal, &action, nullptr);
}

// Signals that only set a flag.
constexpr int FlagSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGWINCH, SIGCONT, SIGTSTP};

void SetBlocked(int how, std::initializer_list<int> signals) {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : signals) sigaddset(&set, signal);
  sigprocmask(how, &set, nullptr);
}

}  // namespace

void Install() {
  haveSavedModes = tcgetattr(STDIN_FILENO, &savedModes) == 0;
  struct sigaction before {};
  sigaction(SIGTSTP, nullptr, &before);
  stopIgnored = before.sa_handler == SIG_IGN;
  sigset_t flagSignals;
  sigemptyset(&flagSignals);
  for (int signal : FlagSignals) sigaddset(&flagSignals, signal);
  sigprocmask(SIG_BLOCK, &flagSignals, &waitMask);
  for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) Handle(signal, OnStop);
  Handle(SIGWINCH, OnRepaint);
  Handle(SIGCONT, OnRepaint);
  if (!stopIgnored) Handle(SIGTSTP, OnSuspend);
  for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
    Handle(signal, OnCrash, SA_RESETHAND | SA_NODEFER);
  }
}

const sigset_t* WaitMask() {
  return &waitMask;
}

int StopSignal() {
  return stopSignal;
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
  raise(SIGTSTP);
  SetBlocked(SIG_UNBLOCK, {SIGTSTP});  // the pending stop takes effect here
  SetBlocked(SIG_BLOCK, {SIGTSTP});
  Handle(SIGTSTP, OnSuspend);
}

bool JobControl() {
  return !stopIgnored;
}

}  // namespace terminal_signals
