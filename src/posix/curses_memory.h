#pragma once

#include <signal.h>

// What ncurses does when an allocation fails, turned into the game's end for it: the terminal
// given back without blocking, the memory message, status 1, and curses touched no more.
namespace curses_memory {

// Curses has failed an allocation: whatever it holds may be broken, so nothing of it is called
// again.
[[noreturn]] void Lost();

// From Watch until Unwatch, curses' own end without memory is Lost: ncurses writes a message of
// its own to standard error and calls exit(1) where an allocation it cannot do without fails.
// Its message is held back, never written.
void Watch();
void Unwatch();

// Which faults inside curses a guard takes for its failed allocation.
enum class TFaults {
  // Reads of the first page of memory: ncurses 6.4 reads through some pointers that it allocated
  // without checking that they were (its copy of TERM's name in setupterm, the table that tigetstr
  // searches, the buffer that tparm formats in).
  NullReads,
  // Any, inside a refresh: where the scrolling's hash table could not be made, ncurses goes on
  // with line numbers it never set and copies lines from wherever they point.
  All,
};

// While one lives, around calls into curses: a fault of those kinds is Lost; any other goes on to
// the handler from before. One inside another does nothing.
class TFaultGuard {
 public:
  explicit TFaultGuard(TFaults faults = TFaults::NullReads);
  ~TFaultGuard();
  TFaultGuard(const TFaultGuard&) = delete;
  TFaultGuard& operator=(const TFaultGuard&) = delete;

 private:
  bool owner_;
};

}  // namespace curses_memory
