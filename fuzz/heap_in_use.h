#pragma once

#include <cstddef>

#include "support/sanitizers.h"

#ifdef BLACKJACK_ASAN
// The sanitizer runtime's count, declared here since GCC ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

// Bytes the program holds on the heap now: the sanitizer's own count where it runs, else the C
// library's. Only differences between two readings mean anything.
inline std::size_t HeapInUse() {
#ifdef BLACKJACK_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}
