#pragma once

#include <cstdint>

#include "console/window.h"

// A value that is not shown.
constexpr std::int32_t NoValue = -1;

// Rewrites the dealer's status line and the player's (layout.h) in the current colours:
// each side's value and its game score. The dealer's value shows "?" while its second card is
// face down, "-" before the first deal; BlackjackMark shows as "Blackjack!".
void ShowStatus(TWindow& window, std::int32_t dealerValue, std::int32_t playerHard,
                std::int32_t playerSoft, std::int32_t dealerScore, std::int32_t playerScore);
