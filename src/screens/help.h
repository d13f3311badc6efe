#pragma once

#include <array>
#include <string_view>

#include "console/key_source.h"
#include "console/window.h"

// The rules, as shown under the title before the first match: four paragraphs.
extern const std::array<std::string_view, 19> HelpLines;

// Shows the help screen with the version in its title and waits for Enter; what is typed before
// it is thrown away. False when the keys ended before Enter.
bool ShowHelp(TWindow& window, TKeySource& keys, std::string_view version);
