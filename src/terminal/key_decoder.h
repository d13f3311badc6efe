#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "terminal/key_string.h"
#include "terminal/pc_keys.h"
#include "terminal/report_filter.h"

// Turns the bytes that a terminal sends for key presses into PC key codes: a key that types a
// character gives its byte (Backspace 8, also where the terminal sends 127); a key without one
// gives 0 and then its extended code. It is fed bytes and the time, and keeps no clock itself.
//
// ESC starts a sequence. Followed within EscapeWindow by a byte, it is Alt with that key; a later
// byte is a key of its own after the Escape key. An ESC within EscapeWindow before a key's
// sequence is Alt with that key (rxvt and PuTTY send Alt+F7 so); before anything else, it is
// the Escape key. A [ or O, or the start of a control string, may
// come later still, within SequenceWindow, since a slow link splits what the terminal sent at once;
// alone, ESC is the Escape key once that window has closed. CSI (ESC [) and SS3 (ESC O) sequences
// of the xterm family, rxvt and the Linux console are decoded; one that is not known is swallowed
// whole, and so are control strings, mouse reports and pasted text, so that nothing the terminal
// sends on its own can ever arrive as a letter. (The 8-bit C1 forms are left alone: with UTF-8
// input they are continuation bytes.)
class TKeyDecoder {
 public:
  using TMillis = std::uint64_t;
  static constexpr TMillis EscapeWindow = 40;
  // How long a sequence, a string or a paste may wait between bytes (a slow link can split it)
  // before what came is dropped.
  static constexpr TMillis SequenceWindow = 500;

  // A key string of the terminal's own (from its terminfo entry), recognised before any other.
  void AddSequence(const TKeyString& string);

  void Feed(std::string_view bytes, TMillis now);
  // Lets time pass: a sequence whose window has closed is settled.
  void Tick(TMillis now);
  // When Tick has to be called to settle what is pending, if anything is.
  std::optional<TMillis> Deadline() const;

  // The next key code decoded, if any.
  std::optional<std::uint8_t> Next();

 private:
  enum class TVerdict { Wait, Done, Abandon };

  void FeedByte(std::uint8_t byte, TMillis now);
  void Plain(std::uint8_t byte);
  void Extended(std::uint8_t code);
  void Named(TNamedKey key, TModifiers modifiers);
  // The modifiers that an ESC just before the pending sequence adds: Alt, or none.
  TModifiers Besides() const;
  // That ESC as the Escape key, where the sequence turned out to be no key's.
  void EscapeBefore();
  TVerdict Settle();
  TVerdict SettleCsi();
  TVerdict SettleLinuxFunctionKey(std::string_view after);
  TVerdict SettleSs3();
  void Keypad(const TKeypadKey& key, TModifiers modifiers);
  void TimeOut();

  std::deque<std::uint8_t> codes_;
  void Swallow(std::uint8_t byte, TMillis now, TMillis previous);

  TReportFilter reports_;
  std::string pending_;     // an unfinished sequence, from its ESC
  bool overlong_ = false;   // the pending sequence grew too long and will be dropped
  bool altBefore_ = false;  // an ESC came just before the pending sequence's
  TMillis lastByte_ = 0;
  struct TTerminalKey {
    TNamedKey Key;
    TModifiers Modifiers;
    const TKeypadKey* Keypad;
  };
  std::map<std::string, TTerminalKey, std::less<>> terminalKeys_;
};
