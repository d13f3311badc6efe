#pragma once

#include <sys/types.h>

#include <string>

// A virtual X display (Xvfb) of its own, on the first free number of :20 to :39, ready when made;
// ended with its owner. It sets DISPLAY for this process, and so for the programs it starts, and
// leaves Ctrl+Alt with the function keys and the keypad to the programs.
class TXDisplay {
 public:
  TXDisplay();
  ~TXDisplay();
  TXDisplay(const TXDisplay&) = delete;
  TXDisplay& operator=(const TXDisplay&) = delete;

  bool Ready() const { return server_ > 0; }
  const std::string& Name() const { return displayName_; }
  // Why each number was passed over.
  const std::string& Why() const { return why_; }

 private:
  pid_t server_ = -1;
  int claim_ = -1;  // the lock on the display's number that this run holds
  std::string displayName_;
  std::string why_;
};
