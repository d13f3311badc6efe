#pragma once

#include "console/key_source.h"
#include "console/random.h"
#include "console/window.h"

// The console services that the game uses: the text window, the keyboard and the generator.
struct TConsole {
  TWindow& Window;
  TKeySource& Keys;
  TRandom& Random;
};
