/*
 * Sets the program's platform constant to Posix, fixed for the whole run.
 */
#include "terminal/platform.h"

const TPlatform ThisPlatform = TPlatform::Posix;
