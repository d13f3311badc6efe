#pragma once

#include <optional>
#include <string>

#include "console/key_source.h"
#include "console/window.h"

// Reads a line with echo at the cursor, in the current colours, until Enter, which echoes a line
// end. Backspace erases the last character and Escape all of them; extended keys and other
// control keys are ignored. No line when the keys have ended.
std::optional<std::string> ReadLine(TWindow& window, TKeySource& keys);
