#pragma once

#include "terminal/stop_request.h"

// What the Windows console was before the game took it, and everything that gives it back: the
// orderly end, the console's control events (SetConsoleCtrlHandler: Ctrl+Break, closing the
// window, logoff, shutdown), an unhandled exception and abort. The control handler runs on a
// thread of its own; it sets flags that the key wait looks at, wakes the wait, and for the events
// after which Windows ends the process it waits until the console has been given back.
namespace saved_state {

// The handlers: the control handler, the unhandled-exception filter and SIGABRT's; false where
// the control handler or its events could not be had.
bool Install();

// Saves the console's modes, code pages, cursor, active screen buffer and its window's size, and
// marks it taken with the game's screen buffer: from now on each way out gives it back. False,
// and nothing taken, where the console's state could not be read.
bool Take(void* screen);
// Gives the console back, once: the player's screen buffer active again at its size, the cursor,
// the modes and code pages from before. Safe from any thread and more than once.
void GiveBack();

// The handle that the control handler signals, for the key wait to wait on beside the input.
void* WakeEvent();
// The stop that a control event asked for (Interrupt for Ctrl+Break, TerminalClosed for the
// window closed, Terminate for logoff and shutdown), or None.
TStopRequest StopRequest();
// Whether the window's size changed since the last call; the input marks it.
bool TakeRepaint();
void MarkResize();
// After millis, gives the console back and ends the process with status, however the orderly
// end is doing.
void EndWithin(int millis, int status);

}  // namespace saved_state
