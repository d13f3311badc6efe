// A pure folder that reaches into the platform.
#include "terminal/upward.h"

#include <unistd.h>

#include <string>

#include "console/window.h"
#include "posix/curses_terminal.h"
