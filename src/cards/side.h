#pragma once

#include <cstdint>

// The two sides of a round: each has a hand, an area of the table, a score, and may win.
enum class TSide : std::uint8_t { Dealer, Player };
