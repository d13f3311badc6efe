#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "terminals/emulators.h"

// One terminal emulator on the current X display running tests/terminals/inside.sh under a TERM,
// and the events that the programs inside send (terminals/events.h) through a FIFO; its window
// found by its title, typed into with xdotool. Ended with its owner.
class TEmulatorRun {
 public:
  TEmulatorRun(const TEmulator& emulator, const std::string& term);
  ~TEmulatorRun();
  TEmulatorRun(const TEmulatorRun&) = delete;
  TEmulatorRun& operator=(const TEmulatorRun&) = delete;

  // The next event, waiting at most the given time for it.
  std::optional<std::string> NextEvent(int milliseconds = 10000);
  // Events until one that starts with prefix; false when none comes in time.
  bool AwaitEvent(const std::string& prefix, int milliseconds = 20000);

  // The window's id, found once the shell inside it has sent its first event; empty if none.
  const std::string& Window();
  // Keys for xdotool (`xdotool key`), typed into the window.
  void Type(const std::string& keys);
  // The window's size in pixels, and a new one.
  std::optional<std::pair<int, int>> Size();
  void Resize(int width, int height);

 private:
  std::string Folder;
  std::string Fifo;
  std::string Title;
  std::string WindowId;
  bool Focused = false;
  int Events = -1;
  pid_t Emulator = -1;
  std::string Pending;  // what has been read of the FIFO past the last whole line
};

// What a command writes on its standard output.
std::string CommandOutput(const std::string& command);
