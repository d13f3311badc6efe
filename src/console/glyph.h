#pragma once

#include <string>

#include "console/window.h"

// What a terminal is sent for a cell: always printable text one column wide. A UTF-8 character
// shows as itself where the terminal speaks UTF-8 and as a plain ASCII stand-in elsewhere; a byte
// that is not printable shows as "?", so that nothing written can reach the terminal as a control.
std::string Glyph(const TCell& cell, bool utf8);
// The same, added to the end of out: a run of cells is built without a string for each.
void AppendGlyph(std::string& out, const TCell& cell, bool utf8);
