#pragma once

#include <string>

#include "console/window.h"

// Characters that take exactly one column in every terminal font: Latin, Greek, Cyrillic and the
// general punctuation and symbols, without combining marks, invisible format characters and the
// blocks where pictographs are drawn two columns wide.
bool InOneColumnTable(char32_t c);

// What a terminal is sent for a cell: always printable text one column wide. A UTF-8 character
// shows as itself where the terminal speaks UTF-8 and as a plain ASCII stand-in elsewhere; a byte
// that is not printable shows as "?", so that nothing written can reach the terminal as a control.
//
// Whether the terminal gives a character one column the platform knows best (the C library's
// widths under a UTF-8 locale); without it, InOneColumnTable decides.
using TOneColumn = bool (*)(char32_t);
std::string Glyph(const TCell& cell, bool utf8, TOneColumn oneColumn = InOneColumnTable);
// The same, added to the end of out: a run of cells is built without a string for each.
void AppendGlyph(std::string& out, const TCell& cell, bool utf8,
                 TOneColumn oneColumn = InOneColumnTable);
