#pragma once

#include <cstdint>
#include <string>

// A console key event as ReadConsoleInputW gives it (KEY_EVENT_RECORD), in the platform's terms
// but without its header, so that the rules below are tested as plain code.
struct TKeyPress {
  bool Down = true;
  std::uint16_t VirtualKey = 0;
  char16_t Character = 0;   // UTF-16 unit the key types, 0 for none
  std::uint32_t State = 0;  // dwControlKeyState
  std::uint16_t Repeat = 1;
};

// dwControlKeyState's bits, as wincon.h numbers them.
namespace key_state {
constexpr std::uint32_t RightAlt = 0x0001;
constexpr std::uint32_t LeftAlt = 0x0002;
constexpr std::uint32_t RightCtrl = 0x0004;
constexpr std::uint32_t LeftCtrl = 0x0008;
constexpr std::uint32_t Shift = 0x0010;
constexpr std::uint32_t Enhanced = 0x0100;
}  // namespace key_state

// Turns key events into the bytes that a terminal of the xterm family sends for the same keys,
// which the shared decoder (TKeyDecoder) turns into PC codes with the shared tables: a key that
// types a character gives it in UTF-8 (Alt with it: ESC first; AltGr's characters as typed); a
// named key (the table of virtual keys -> TNamedKey) its CSI sequence with xterm's modifier
// parameter; a keypad key with Ctrl or Alt its SS3 sequence (KeypadKeys' finals). Key-up events,
// bare modifiers and keys that the PC has no code for give nothing; Alt's release gives the
// character that Alt and the keypad's digits made. It keeps the first half of a surrogate pair
// until the second comes.
class TVirtualKeys {
 public:
  std::string Bytes(const TKeyPress& press);

 private:
  std::string Once(const TKeyPress& press);
  std::string Typed(char32_t c, bool alt);
  char16_t high_ = 0;
  bool composing_ = false;  // keypad digits pressed with Alt since the last key
};
