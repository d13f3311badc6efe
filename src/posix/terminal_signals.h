#pragma once

#include <csignal>
#include <string_view>

// Signals reach the program through these flags, which the key reader looks at while it waits.
// A stop signal that comes while the program is busy (it may be blocked writing to a terminal
// that does not read), a crash or any other signal that ends a process gives the terminal back
// from the handler itself, as far as that can be done without blocking, and ends the process as
// the signal's default would.
namespace terminal_signals {

// Saves the modes of the terminals of standard input and output, clears O_NONBLOCK on them for
// the run, and installs every handler and a restore at exit; call before curses starts. The signals
// that only set a flag are blocked from then on, except while the key reader waits (with WaitMask),
// so that none can slip in between a look at the flags and the wait.
void Install();

// The signal mask to wait with: the one from before Install.
const sigset_t* WaitMask();

// Around the key reader's wait for bytes: in between, a stop signal only sets its flag (held
// back until the wait itself lets it in); everywhere else it ends the process at once.
void EnterWait();
void LeaveWait();

// The stop signal received during a wait (SIGTERM, SIGHUP, SIGINT, SIGQUIT), or 0.
int StopSignal();
// Whether the SIGHUP that came was the terminal's closing: the program then ends with status 1.
bool TerminalWasClosed();
// Whether curses holds the terminal now (its modes, maybe its screen): only then does a signal's
// or an exit's restore touch it. Given back, the terminal has been sent nothing since.
void MarkTaken(bool held);
// The terminals' modes as they were before curses, at once.
void GiveBackModes();
// While standard output goes into a file of the program's own (the first write, captured), the
// terminal's output is kept open at copy; -1 once standard output is the terminal again. A restore
// puts it back on standard output first: a fault, or curses' own exit, may come in between.
void OutputCaptured(int copy);
// The bytes that undo what is sent to the taken terminal (its modes, cursor, colours and screen),
// which a restore sends once anything has gone out; made before then, or anew at any time.
void PrepareUndo(std::string_view bytes);
// Writes bytes to the taken terminal (blocking, as curses does): from the first that goes out, a
// restore sends the undo, and before it nothing.
void Send(std::string_view bytes);
// Where BLACKJACK_PAUSE_BEFORE_OUTPUT names a FIFO (the tests'), writes "paused" to it and waits
// for a signal to end the process: the pause before the first byte of a start or a resume.
void PauseIfAsked();
// Gives the terminal back as a fatal signal does (nothing blocks), writes line and a line feed to
// standard error and ends the process with status 1: for curses that cannot go on.
[[noreturn]] void EndWithMessage(std::string_view line);
// The orderly end from here on may block in a terminal that takes no output: after millis, the
// restore that never blocks ends the process with status.
void EndWithin(int millis, int status);
// Whether the screen must be drawn anew: the window was resized, or the program continued after a
// stop, since the last call.
bool TakeRepaint();
// Whether the program continued after a stop since the last call (its own suspension aside):
// the shell may have set the terminal's modes of its own while the program was stopped.
bool TakeContinue();
// Whether SIGTSTP came since the last call.
bool TakeSuspend();
// Stops the process's job as SIGTSTP from the terminal would have, returning once it continues.
void SuspendSelf();
// Whether the program may suspend itself: SIGTSTP was not ignored when it started (a shell
// without job control ignores it, and then it stays ignored).
bool JobControl();

}  // namespace terminal_signals
