#pragma once

#include <string_view>

// What the tests' builds write each time they wait for a key, so that a test driving them in a
// pseudo-terminal knows when the screen is complete. An OSC sequence, which terminals ignore; the
// shipped game never writes it.
constexpr std::string_view IdleMarker = "\033]7771;blackjack-idle\007";

// Writes the marker to standard output after whatever the C library holds.
void WriteIdleMarker();
