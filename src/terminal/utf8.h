#pragma once

// UTF-8 is console/utf8.h's; this name stays only while src/windows/virtual_keys.cpp and
// tests/e2e/vterm_cell.cpp still include it.
#include "console/utf8.h"  // IWYU pragma: export
