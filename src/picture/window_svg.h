#pragma once

#include <string>

#include "console/window.h"

// Every cell of a window drawn as an SVG picture: a fixed cell size, the cells' characters in a
// monospace font and the PC palette's colours as the fills of backgrounds and text. A run of one
// background in a row is one rectangle, a run of text in one colour is one text element, each on a
// line of its own.
constexpr int SvgCellWidth = 9;
constexpr int SvgCellHeight = 18;

std::string WindowAsSvg(const TWindow& window);
