#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "terminals/emulators.h"

// One terminal emulator on the current X display running tests/terminals/inside.sh under a TERM,
// and the events that the programs inside send (terminals/events.h) through a FIFO; its window
// found by its title, or by the process's id where the terminal takes no title, typed into with
// xdotool. Ended with its owner.
class TEmulatorRun {
 public:
  TEmulatorRun(const TEmulator& emulator, const std::string& term);
  ~TEmulatorRun();
  TEmulatorRun(const TEmulatorRun&) = delete;
  TEmulatorRun& operator=(const TEmulatorRun&) = delete;

  // The next event, waiting at most the given time for it.
  std::optional<std::string> NextEvent(int milliseconds = 10000);
  // events_ until one that starts with prefix; false when none comes in time.
  bool AwaitEvent(const std::string& prefix, int milliseconds = 20000);

  // The window's id, found once the shell inside it has sent its first event; empty if none.
  const std::string& Window();
  // The keyboard's focus given to the window (again).
  void Focus();
  // Keys for xdotool (`xdotool key`), typed into the window.
  void Type(const std::string& keys);
  // The window's size in pixels, and a new one.
  std::optional<std::pair<int, int>> Size();
  void Resize(int width, int height);
  // What the terminal itself has written on its standard output and error, for a failure's message.
  std::string Output() const;

 private:
  std::string folder_;
  std::string fifo_;
  std::string title_;
  bool titled_ = false;  // whether the terminal was given title_
  std::string windowId_;
  bool focused_ = false;
  int events_ = -1;
  pid_t emulator_ = -1;
  std::string pending_;  // what has been read of the FIFO past the last whole line
};

// What a command writes on its standard output.
std::string CommandOutput(const std::string& command);
