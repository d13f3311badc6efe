#pragma once

// The Windows API, as the platform's files include it: the lean windows.h, without the min and
// max macros that would break the C++ library's. The one header of the platform that the
// preprocessor has to be told anything for.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
