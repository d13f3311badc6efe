#pragma once

#include <string_view>

// What the programs run inside a real terminal tell the test that drives it: one line for each
// event (a wait for a key, the codes of a key, the bytes that arrived), written to the FIFO that
// BLACKJACK_EVENTS names, so that the test waits for what the programs did and not for a time.
// Nothing when the variable is unset.
void SendEvent(std::string_view line);
