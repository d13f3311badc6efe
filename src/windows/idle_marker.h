#pragma once

#include <string_view>

// What the tests' builds write each time they wait for a key, as on POSIX (posix/idle_marker.h):
// an OSC sequence that terminals ignore. Written through the console in the same write as the
// screen's, so that it comes after it.
constexpr std::string_view IdleMarker = "\033]7771;blackjack-idle\007";

void WriteIdleMarker();
