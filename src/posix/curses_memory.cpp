#include "posix/curses_memory.h"

#include <stdio_ext.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "posix/terminal_signals.h"
#include "terminal/unusable_terminal.h"

namespace curses_memory {
namespace {

// Whether an exit now is curses' own; whether the exit hook is in place; the buffer that keeps
// curses' message from standard error; the fault handler from before a guard, whether a guard is
// in place, and whether it takes any fault.
volatile std::sig_atomic_t watching = 0;
bool hooked = false;
std::array<char, BUFSIZ> heldMessages;
struct sigaction beforeGuard {};
bool guarded = false;
volatile std::sig_atomic_t anyFault = 0;

// The hook runs before the C library writes out its buffers, so the held message never goes out.
void OnExit() {
  if (watching != 0) Lost();
}

constexpr std::uintptr_t FirstPage = 4096;

void OnFault(int signal, siginfo_t* info, void*) {
  // A fault of the processor's own (not one sent), near a null pointer or where any is taken.
  const bool nearNull = reinterpret_cast<std::uintptr_t>(info->si_addr) < FirstPage;
  if (info->si_code > 0 && (nearNull || anyFault != 0)) Lost();
  sigaction(signal, &beforeGuard, nullptr);
  raise(signal);  // taken by the handler from before as the guard's returns
}

}  // namespace

void Lost() {
  terminal_signals::EndWithMessage(MemoryMessage);
}

void Watch() {
  // Registered after the signal handlers' restore at exit, the hook runs before it.
  if (!hooked) hooked = std::atexit(OnExit) == 0;
  std::fflush(stderr);
  std::setvbuf(stderr, heldMessages.data(), _IOFBF, heldMessages.size());
  watching = 1;
}

void Unwatch() {
  if (watching == 0) return;
  watching = 0;
  __fpurge(stderr);
  std::setvbuf(stderr, nullptr, _IONBF, 0);
}

TFaultGuard::TFaultGuard(TFaults faults) : owner_(!guarded) {
  if (!owner_) return;
  guarded = true;
  anyFault = faults == TFaults::All ? 1 : 0;
  struct sigaction action {};
  action.sa_sigaction = OnFault;
  sigfillset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigaction(SIGSEGV, &action, &beforeGuard);
}

TFaultGuard::~TFaultGuard() {
  if (!owner_) return;
  sigaction(SIGSEGV, &beforeGuard, nullptr);
  guarded = false;
}

}  // namespace curses_memory
