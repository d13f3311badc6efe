#pragma once

#include <cstdint>

#include "cards/card.h"

// Evaluates the hand into hard and soft, then gives the dealer's standing value, or 0 while the
// dealer must draw. The dealer stands on a soft 17.
std::int32_t DealerDecision(const TCards& hand, std::int32_t count, std::int32_t& hard,
                            std::int32_t& soft);
