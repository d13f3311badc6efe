// The handler that std::terminate calls, in place of the C++ runtime's default one, which prints
// the uncaught exception's demangled type and so links the whole demangler into the program. The
// game catches every exception it can meet in Play; a terminate ends it by SIGABRT, whose handler
// gives the terminal back. Linked into the game's programs only (cmake/LeanLink.cmake).
#include <cstdlib>
#include <exception>

namespace __cxxabiv1 {
// NOLINTNEXTLINE(bugprone-reserved-identifier): the runtime's own name for its handler.
std::terminate_handler terminateHandler = std::abort;
}  // namespace __cxxabiv1
