#pragma once

#include <string_view>

// What the tests' builds write each time they wait for a key, as on POSIX (posix/idle_marker.h):
// an OSC sequence that terminals ignore. The screen goes through the console's cells, which
// carry no sequence: the marker goes to standard error where that is no console (the tests send
// it on to their terminal), and nowhere else.
constexpr std::string_view IdleMarker = "\033]7771;blackjack-idle\007";

void WriteIdleMarker();
