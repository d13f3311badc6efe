#pragma once

#include "terminal/stop_request.h"

// What the key reader needs of the terminal and the process around it between its waits: the
// signals that came (through the signal handlers' flags in the game, a script in tests), and what
// a suspension or a resize does to the terminal.
class TTerminalSession {
 public:
  virtual ~TTerminalSession() = default;
  // How the game was asked to end (a stop signal, a control event), or None.
  virtual TStopRequest StopRequest() const = 0;
  // Whether SIGTSTP came since the last call.
  virtual bool TakeSuspend() = 0;
  // Whether the screen must be drawn anew: the window was resized, or the program continued after
  // a stop, since the last call.
  virtual bool TakeRepaint() = 0;
  // Whether the program continued after a stop that it did not make itself (SIGSTOP, SIGTTIN,
  // SIGTTOU), since the last call.
  virtual bool TakeContinue() = 0;
  // Takes the terminal's modes again: the shell puts its own back while a job is stopped.
  virtual void Retake() = 0;
  // Whether the program may suspend itself (a shell without job control forbids it).
  virtual bool JobControl() const = 0;
  // Gives the terminal back, stops the process's job as SIGTSTP would, and takes the terminal again
  // once it continues. The continuing, and a resize while stopped, are spent: the caller takes the
  // size and repaints.
  virtual void Suspend() = 0;
  // Takes the terminal's new size after a resize.
  virtual void TakeNewSize() = 0;
  // The orderly end from here on may block in a terminal that takes no output: after millis, the
  // end that never blocks ends the process with status.
  virtual void EndWithin(int millis, int status) = 0;
};
