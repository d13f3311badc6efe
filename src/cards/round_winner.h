#pragma once

#include <cstdint>
#include <optional>

#include "cards/side.h"

// The side that wins the round from the values each stood with (a Blackjack as BlackjackMark), or
// none for a stand-off.
std::optional<TSide> DecideWinner(std::int32_t dealerFinal, std::int32_t playerFinal);
