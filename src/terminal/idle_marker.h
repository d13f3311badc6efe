#pragma once

#include <string_view>

// What the tests' builds write each time they wait for a key, so that a test driving them knows
// when the screen is complete. An OSC sequence, which terminals ignore; the shipped game never
// writes it.
constexpr std::string_view IdleMarker = "\033]7771;blackjack-idle\007";

// Writes the marker: each platform defines it (src/posix/idle_marker.cpp: to standard output,
// after whatever the C library holds; src/windows/idle_marker.cpp: the screen goes through the
// console's cells, which carry no sequence, so to standard error where that is no console, which
// the tests send on to their terminal, and nowhere else).
void WriteIdleMarker();
