#pragma once

#include <array>
#include <string>

#include "terminal/terminal_input.h"
#include "windows/virtual_keys.h"

// The key reader's input on the console's input buffer: a wait on the buffer and on the control
// handler's event, then its records (ReadConsoleInputW): key events become the bytes of the same
// keys on a terminal (TVirtualKeys), for the shared decoder; a change of the window's size is an
// interruption with the resize marked; mouse, focus and menu records give nothing.
class TRecordInput : public TTerminalInput {
 public:
  TWait Wait(std::optional<TMillis> timeout) override;
  TMillis Now() const override;

 private:
  TVirtualKeys keys_;
  std::string bytes_;
};
