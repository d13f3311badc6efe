#pragma once

#include <cstdint>

#include "cards/card.h"

// Stands in for both totals of a hand of exactly two aces.
constexpr std::int32_t BlackjackMark = -21;

// Hard and soft totals of the face-up cards among slots 1..count. Every ace counts 1 in the hard
// total and 11 in the soft one; two aces alone give BlackjackMark for both.
void EvaluateHand(const TCards& hand, std::int32_t count, std::int32_t& hard, std::int32_t& soft);

// The player stands with the soft total whenever it is 21 or less, else with the hard one; so
// does the dealer whose six cards still fall short of standing.
std::int32_t PlayerStandingValue(std::int32_t hard, std::int32_t soft);
