// An allocator to preload (LD_PRELOAD) under a program, whose allocation number
// BLACKJACK_FAIL_ALLOCATION (malloc, calloc and realloc counted together from 0) fails as the C
// library's fails without memory: a null pointer and ENOMEM. With BLACKJACK_FAIL_LATER set, every
// allocation after it fails too, as when memory has run out for good. Everything else goes to the
// C library's own allocator.
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>

// The C library's own allocator, under its own names.
extern "C" {
// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming)
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)
}

namespace {

// The allocations made so far; the first to fail, or -1 for none; whether the ones after it fail.
long made = 0;
long failing = -1;
bool later = false;
bool configured = false;

// The variables are read at the first allocation made once the environment is there (the loader
// allocates before it is).
void Configure() {
  if (configured || environ == nullptr) return;
  configured = true;
  if (const char* number = std::getenv("BLACKJACK_FAIL_ALLOCATION")) {
    failing = std::strtol(number, nullptr, 10);
  }
  const char* after = std::getenv("BLACKJACK_FAIL_LATER");
  later = after != nullptr && *after != 0;
}

// Whether this allocation fails; each call counts one.
bool Fails() {
  Configure();
  const long number = made++;
  if (failing < 0 || number < failing || (number > failing && !later)) return false;
  errno = ENOMEM;
  return true;
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) {
  return Fails() ? nullptr : __libc_malloc(size);
}

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): its names are reserved
void* calloc(std::size_t count, std::size_t size) {
  return Fails() ? nullptr : __libc_calloc(count, size);
}

// A realloc to size 0 frees the block: no allocation.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): its names are reserved
void* realloc(void* block, std::size_t size) {
  return size != 0 && Fails() ? nullptr : __libc_realloc(block, size);
}
}
