#pragma once

// Whether the terminal gives c one column: under a UTF-8 locale the C library knows each
// character's width; without one (a locale that could not be set) the table of characters one
// column wide everywhere decides.
bool LocaleOneColumn(char32_t c);
