#pragma once

#include <cstddef>
#include <cstdint>

// What a terminal sends on its own rather than for a key press: the body of a control string
// (OSC, DCS, APC, PM, SOS), the raw bytes of a mouse report, pasted text. It is swallowed here a
// byte at a time and none of it is kept, so that no length of it can grow the decoder.
class TReportFilter {
 public:
  enum class TKind : std::uint8_t { None, String, MouseBytes, Paste };
  enum class TStep : std::uint8_t {
    Swallowed,
    Ended,
    // An ESC broke the string off, and the byte is the second one of what that ESC starts.
    EndedAtEscape,
  };

  void Start(TKind kind);
  void Stop() { kind_ = TKind::None; }
  bool Active() const { return kind_ != TKind::None; }
  TStep Take(std::uint8_t byte);

 private:
  TStep TakeString(std::uint8_t byte);
  TStep TakePaste(std::uint8_t byte);
  TStep End();

  TKind kind_ = TKind::None;
  std::size_t count_ = 0;  // mouse bytes still to come, or how much of the paste's end has come
  bool escaped_ = false;   // the string's last byte was an ESC
};
