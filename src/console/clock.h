#pragma once

#include <cstdint>

// The monotonic clock in milliseconds: the key decoder's time and the generator's seed.
std::uint64_t MonotonicMillis();
