#include "console/key_decoder.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::uint8_t Esc = 0x1B;
constexpr std::size_t LongestSequence = 32;

// The numbers of a CSI's parameter text "1;5", an empty one standing for 1.
std::vector<int> Parameters(std::string_view text) {
  std::vector<int> numbers;
  while (true) {
    const auto end = text.find(';');
    const std::string_view field = text.substr(0, end);
    int value = 1;
    if (!field.empty()) {
      auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
      if (ec != std::errc() || ptr != field.data() + field.size()) return {};
    }
    numbers.push_back(value);
    if (end == std::string_view::npos) return numbers;
    text.remove_prefix(end + 1);
  }
}

// Keys named by a letter after CSI or SS3, as xterm sends them.
std::optional<TNamedKey> LetterKey(char final) {
  switch (final) {
    case 'A':
      return TNamedKey::Up;
    case 'B':
      return TNamedKey::Down;
    case 'C':
      return TNamedKey::Right;
    case 'D':
      return TNamedKey::Left;
    case 'H':
      return TNamedKey::Home;
    case 'F':
      return TNamedKey::End;
    case 'P':
      return TNamedKey::F1;
    case 'Q':
      return TNamedKey::F2;
    case 'R':
      return TNamedKey::F3;
    case 'S':
      return TNamedKey::F4;
    default:
      return std::nullopt;
  }
}

// rxvt's shifted arrows (CSI a..d) and its Ctrl arrows (SS3 a..d).
std::optional<TNamedKey> RxvtArrow(char final) {
  if (final < 'a' || final > 'd') return std::nullopt;
  return LetterKey(static_cast<char>(final - 'a' + 'A'));
}

// Keys numbered in CSI n ~ (VT220, xterm, rxvt, the Linux console).
struct TNumbered {
  TNamedKey key;
  bool shifted;
};
std::optional<TNumbered> NumberedKey(int number) {
  using K = TNamedKey;
  switch (number) {
    case 1:
    case 7:
      return TNumbered{K::Home, false};
    case 2:
      return TNumbered{K::Insert, false};
    case 3:
      return TNumbered{K::Delete, false};
    case 4:
    case 8:
      return TNumbered{K::End, false};
    case 5:
      return TNumbered{K::PageUp, false};
    case 6:
      return TNumbered{K::PageDown, false};
    case 11:
      return TNumbered{K::F1, false};
    case 12:
      return TNumbered{K::F2, false};
    case 13:
      return TNumbered{K::F3, false};
    case 14:
      return TNumbered{K::F4, false};
    case 15:
      return TNumbered{K::F5, false};
    case 17:
      return TNumbered{K::F6, false};
    case 18:
      return TNumbered{K::F7, false};
    case 19:
      return TNumbered{K::F8, false};
    case 20:
      return TNumbered{K::F9, false};
    case 21:
      return TNumbered{K::F10, false};
    case 23:
      return TNumbered{K::F11, false};
    case 24:
      return TNumbered{K::F12, false};
    // F13..F20, which rxvt and the Linux console send for Shift+F3..F10.
    case 25:
      return TNumbered{K::F3, true};
    case 26:
      return TNumbered{K::F4, true};
    case 28:
      return TNumbered{K::F5, true};
    case 29:
      return TNumbered{K::F6, true};
    case 31:
      return TNumbered{K::F7, true};
    case 32:
      return TNumbered{K::F8, true};
    case 33:
      return TNumbered{K::F9, true};
    case 34:
      return TNumbered{K::F10, true};
    default:
      return std::nullopt;
  }
}

// What the keypad types in application mode (SS3 M, SS3 j..y, SS3 X).
std::optional<std::uint8_t> KeypadByte(char final) {
  if (final == 'M') return 13;
  if (final == 'X') return '=';
  if (final >= 'j' && final <= 'y')
    return static_cast<std::uint8_t>("*+,-./0123456789"[final - 'j']);
  return std::nullopt;
}

// What may follow ESC to start more than an Alt key, and how long after the ESC it may come.
enum class TIntroduced : std::uint8_t { Csi, Ss3, String };
struct TIntroducer {
  char byte;
  TIntroduced kind;
  TKeyDecoder::TMillis window;
};
constexpr TKeyDecoder::TMillis Slow = TKeyDecoder::SequenceWindow;
constexpr TIntroducer Introducers[] = {
    {'[', TIntroduced::Csi, Slow},
    {'O', TIntroduced::Ss3, Slow},
    {']', TIntroduced::String, Slow},  // OSC
    {'P', TIntroduced::String, Slow},  // DCS
    {'_', TIntroduced::String, Slow},  // APC
    {'^', TIntroduced::String, Slow},  // PM
    // SOS: no terminal sends it unasked, while Escape and then X is someone leaving the game.
    {'X', TIntroduced::String, TKeyDecoder::EscapeWindow},
};

const TIntroducer* FindIntroducer(char byte) {
  for (const TIntroducer& introducer : Introducers) {
    if (introducer.byte == byte) return &introducer;
  }
  return nullptr;
}

// How long after ESC the byte may come and still belong to it.
TKeyDecoder::TMillis WindowAfterEscape(char byte) {
  const TIntroducer* introducer = FindIntroducer(byte);
  return introducer ? introducer->window : TKeyDecoder::EscapeWindow;
}

// CSI sequences after which what the terminal sends is no key at all.
struct TReportStart {
  std::string_view body;  // after ESC [
  TReportFilter::TKind swallow;
};
constexpr TReportStart ReportStarts[] = {
    {"M", TReportFilter::TKind::MouseBytes},  // an X10 or normal mouse report
    {"200~", TReportFilter::TKind::Paste},    // bracketed paste: all up to ESC [ 201 ~
};

bool IsParameterByte(char c) {
  return c >= 0x30 && c <= 0x3F;
}
bool IsFinalByte(char c) {
  return c >= 0x40 && c <= 0x7E;
}

}  // namespace

void TKeyDecoder::AddSequence(const std::string& bytes, TNamedKey key, TModifiers modifiers) {
  if (bytes.size() < 2 || static_cast<std::uint8_t>(bytes[0]) != Esc) return;
  terminalKeys_[bytes] = ExtendedCode(key, modifiers);
}

void TKeyDecoder::Feed(std::string_view bytes, TMillis now) {
  Tick(now);
  for (char c : bytes) FeedByte(static_cast<std::uint8_t>(c), now);
}

void TKeyDecoder::Tick(TMillis now) {
  const auto deadline = Deadline();
  if (deadline && now >= *deadline) TimeOut();
}

std::optional<TKeyDecoder::TMillis> TKeyDecoder::Deadline() const {
  if (pending_.empty() && !reports_.Active()) return std::nullopt;
  return lastByte_ + SequenceWindow;
}

std::optional<std::uint8_t> TKeyDecoder::Next() {
  if (codes_.empty()) return std::nullopt;
  const std::uint8_t code = codes_.front();
  codes_.pop_front();
  return code;
}

void TKeyDecoder::FeedByte(std::uint8_t byte, TMillis now) {
  const TMillis previous = lastByte_;
  lastByte_ = now;
  if (reports_.Active()) {
    Swallow(byte, now, previous);
    return;
  }
  if (pending_.size() == 1 && byte != Esc &&
      now - std::min(previous, now) >= WindowAfterEscape(static_cast<char>(byte))) {
    codes_.push_back(Esc);  // too late to belong to the ESC, which was the Escape key
    pending_.clear();
  }
  if (pending_.empty()) {
    if (byte == Esc) {
      pending_ = static_cast<char>(Esc);
    } else {
      Plain(byte);
    }
    return;
  }
  pending_ += static_cast<char>(byte);
  if (pending_.size() > LongestSequence) {
    // No key sends that much: keep the introducer and the last byte, and drop the whole
    // sequence once it ends.
    pending_.erase(2, pending_.size() - 3);
    overlong_ = true;
  }
  const std::size_t decoded = codes_.size();
  const TVerdict verdict = Settle();
  if (verdict == TVerdict::Wait) return;
  if (overlong_) codes_.resize(decoded);
  pending_.clear();
  overlong_ = false;
  switch (verdict) {
    case TVerdict::Wait:
    case TVerdict::Done:
      return;
    case TVerdict::Abandon:
      // The byte cannot belong to the sequence: what came before it is dropped, and the byte
      // starts afresh.
      FeedByte(byte, now);
      return;
  }
}

void TKeyDecoder::Swallow(std::uint8_t byte, TMillis now, TMillis previous) {
  if (reports_.Take(byte) != TReportFilter::TStep::EndedAtEscape) return;
  // The ESC that broke the string off starts a sequence, from when it came.
  pending_ = static_cast<char>(Esc);
  lastByte_ = previous;
  FeedByte(byte, now);
}

void TKeyDecoder::Plain(std::uint8_t byte) {
  if (byte == 0) {
    Extended(3);  // Ctrl+@, as on a PC
  } else if (byte == 127) {
    codes_.push_back(8);  // Backspace
  } else {
    codes_.push_back(byte);
  }
}

void TKeyDecoder::Extended(std::uint8_t code) {
  codes_.push_back(0);
  codes_.push_back(code);
}

TKeyDecoder::TVerdict TKeyDecoder::Settle() {
  if (const auto known = terminalKeys_.find(pending_); known != terminalKeys_.end()) {
    Extended(known->second);
    return TVerdict::Done;
  }
  const auto longer = terminalKeys_.lower_bound(pending_);
  if (longer != terminalKeys_.end() && longer->first.starts_with(pending_)) return TVerdict::Wait;

  if (const TIntroducer* introducer = FindIntroducer(pending_[1])) {
    switch (introducer->kind) {
      case TIntroduced::Csi:
        return SettleCsi();
      case TIntroduced::Ss3:
        return SettleSs3();
      case TIntroduced::String:
        reports_.Start(TReportFilter::TKind::String);
        return TVerdict::Done;
    }
  }
  if (static_cast<std::uint8_t>(pending_[1]) == Esc) {
    codes_.push_back(Esc);  // Escape pressed twice: the first one is the Escape key
    pending_.erase(0, 1);
    return TVerdict::Wait;
  }
  if (const auto code = AltCode(static_cast<std::uint8_t>(pending_[1]))) Extended(*code);
  return TVerdict::Done;
}

TKeyDecoder::TVerdict TKeyDecoder::SettleCsi() {
  const std::string_view body = std::string_view(pending_).substr(2);
  if (body.empty()) return TVerdict::Wait;
  if (body[0] == '[') {  // the Linux console's F1..F5: CSI [ A..E
    if (body.size() == 1) return TVerdict::Wait;
    if (body[1] >= 'A' && body[1] <= 'E') {
      Extended(ExtendedCode(static_cast<TNamedKey>(static_cast<int>(TNamedKey::F1) + body[1] - 'A'),
                            {}));
    }
    return TVerdict::Done;
  }
  const char last = body.back();
  const bool rxvtFinal = last == '$';  // rxvt ends its shifted keys with $, which is no final byte
  if (IsParameterByte(last) || (last >= 0x20 && last <= 0x2F && !rxvtFinal)) return TVerdict::Wait;
  if (!IsFinalByte(last) && !rxvtFinal) return TVerdict::Abandon;
  for (const TReportStart& report : ReportStarts) {
    if (body == report.body) {
      reports_.Start(report.swallow);
      return TVerdict::Done;
    }
  }

  const std::string_view text = body.substr(0, body.size() - 1);
  const std::vector<int> numbers = Parameters(text);
  if (numbers.empty()) return TVerdict::Done;  // private or intermediate bytes: not a key
  const TModifiers modifiers = TModifiers::FromParameter(numbers.size() > 1 ? numbers[1] : 1);

  if (last == 'Z') {
    Extended(ShiftTabCode);
  } else if (const auto key = LetterKey(last)) {
    Extended(ExtendedCode(*key, modifiers));
  } else if (const auto arrow = RxvtArrow(last)) {
    Extended(ExtendedCode(*arrow, {}));
  } else if (last == '~' || last == '$' || last == '^' || last == '@') {
    if (const auto numbered = NumberedKey(numbers[0])) {
      TModifiers rxvt = modifiers;
      rxvt.Shift = rxvt.Shift || numbered->shifted || last == '$' || last == '@';
      rxvt.Ctrl = rxvt.Ctrl || last == '^' || last == '@';
      Extended(ExtendedCode(numbered->key, rxvt));
    }
  }
  return TVerdict::Done;
}

TKeyDecoder::TVerdict TKeyDecoder::SettleSs3() {
  const std::string_view body = std::string_view(pending_).substr(2);
  if (body.empty()) return TVerdict::Wait;
  const char last = body.back();
  if (IsParameterByte(last)) return TVerdict::Wait;
  if (!IsFinalByte(last)) return TVerdict::Abandon;

  // Old xterms put the modifier right after SS3: ESC O 5 A.
  const std::vector<int> numbers = Parameters(body.substr(0, body.size() - 1));
  const TModifiers modifiers = TModifiers::FromParameter(numbers.empty() ? 1 : numbers.back());
  if (const auto key = LetterKey(last)) {
    Extended(ExtendedCode(*key, modifiers));
  } else if (const auto arrow = RxvtArrow(last)) {
    Extended(ExtendedCode(*arrow, TModifiers{false, false, true}));
  } else if (const auto typed = KeypadByte(last)) {
    codes_.push_back(*typed);
  }
  return TVerdict::Done;
}

void TKeyDecoder::TimeOut() {
  if (reports_.Active()) {
    reports_.Stop();  // a report cut short: what came of it is dropped
  } else if (pending_.size() == 1) {
    codes_.push_back(Esc);  // a lone ESC is the Escape key
  } else if (pending_.size() == 2) {
    // ESC [ or ESC O that went no further: Alt with that key.
    if (const auto code = AltCode(static_cast<std::uint8_t>(pending_[1]))) Extended(*code);
  }
  pending_.clear();
  overlong_ = false;
}
