#pragma once

#include <string_view>

#include "console/window.h"

// Clears the window and writes the title line, with the version when there is one, and an empty
// row after it. Leaves the text LightGray and the cursor at column 1 of row 3.
void ShowTitle(TWindow& window, std::string_view version);
