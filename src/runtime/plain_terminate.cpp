// The handler that std::terminate calls, in place of the C++ runtime's default one, which prints
// the uncaught exception's demangled type and so links the whole demangler into the program. The
// game catches every exception it can meet in Play; a terminate ends it by SIGABRT, whose handler
// gives the terminal back. Linked into the game's programs only (cmake/LeanLink.cmake).
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

// A terminate with no exception in flight comes from the runtime itself, which calls it where it
// cannot allocate the exception that it was to throw: memory has run out, and the game ends as
// Play ends it then, with its message and status 1 (exit gives the terminal back). The game never
// calls std::terminate itself.
[[noreturn]] void Terminate() {
  if (std::current_exception() == nullptr) {
    std::fputs(
        "blackjack: not enough memory; close other programs, or make the window smaller, "
        "and try again\n",
        stderr);
    std::exit(1);
  }
  std::abort();
}

}  // namespace

namespace __cxxabiv1 {
// The runtime's own name for its handler: under any other the runtime keeps its own.
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
std::terminate_handler __terminate_handler = Terminate;
}  // namespace __cxxabiv1
