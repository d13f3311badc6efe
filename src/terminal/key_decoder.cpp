#include "terminal/key_decoder.h"

#include "terminal/sequence_keys.h"

#include "console/control_codes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

namespace {

constexpr std::uint8_t Esc = control_code::Escape;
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

// The modifiers of xterm's parameter, if the sequence has one.
TModifiers ModifiersOf(const std::vector<int>& numbers, std::size_t at) {
  return TModifiers::FromParameter(at < numbers.size() ? numbers[at] : 1);
}

// The second code of a CSI key sequence that ends in final, after its parameters, with the
// modifiers held besides (Alt, from an ESC before it).
std::optional<std::uint8_t> CsiCode(char final, const std::vector<int>& numbers,
                                    TModifiers besides) {
  if (final == 'Z') return ShiftTabCode;
  if (const TFinalKey* letter = FindRow(LetterFinals, &TFinalKey::Final, final)) {
    // The modifier is the second parameter, or the only one where xterm leaves the first out
    // (CSI 5 D, with modifyCursorKeys at 0).
    return ExtendedCode(letter->Key,
                        Combined(ModifiersOf(numbers, numbers.size() == 1 ? 0 : 1), besides));
  }
  if (const TFinalKey* arrow = FindRow(RxvtCsiArrows, &TFinalKey::Final, final)) {
    return ExtendedCode(arrow->Key, Combined(arrow->Carried, besides));
  }
  const TNumberedFinal* numberedFinal = FindRow(NumberedFinals, &TNumberedFinal::Final, final);
  const TNumberedKey* numbered = FindRow(NumberedKeys, &TNumberedKey::Number, numbers[0]);
  if (numberedFinal == nullptr || numbered == nullptr) return std::nullopt;
  const TModifiers carried = Combined(numbered->Carried, numberedFinal->Carried);
  return ExtendedCode(numbered->Key, Combined(Combined(ModifiersOf(numbers, 1), carried), besides));
}

// What may follow ESC to start more than an Alt key, and how long after the ESC it may come.
enum class TIntroduced : std::uint8_t { Csi, Ss3, String };
struct TIntroducer {
  char Byte;
  TIntroduced Kind;
  TKeyDecoder::TMillis Window;
};
constexpr TKeyDecoder::TMillis Slow = TKeyDecoder::SequenceWindow;
constexpr std::array<TIntroducer, 7> Introducers = {{
    {'[', TIntroduced::Csi, Slow},
    {'O', TIntroduced::Ss3, Slow},
    {']', TIntroduced::String, Slow},  // OSC
    {'P', TIntroduced::String, Slow},  // DCS
    {'_', TIntroduced::String, Slow},  // APC
    {'^', TIntroduced::String, Slow},  // PM
    // SOS: no terminal sends it unasked, while Escape and then X is someone leaving the game.
    {'X', TIntroduced::String, TKeyDecoder::EscapeWindow},
}};

const TIntroducer* FindIntroducer(char byte) {
  return FindRow(Introducers, &TIntroducer::Byte, byte);
}

// How long after ESC the byte may come and still belong to it.
TKeyDecoder::TMillis WindowAfterEscape(char byte) {
  const TIntroducer* introducer = FindIntroducer(byte);
  return introducer ? introducer->Window : TKeyDecoder::EscapeWindow;
}

// CSI sequences after which what the terminal sends is no key at all.
struct TReportStart {
  std::string_view Body;  // after ESC [
  TReportFilter::TKind Swallow;
};
constexpr std::array<TReportStart, 2> ReportStarts = {{
    {"M", TReportFilter::TKind::MouseBytes},  // an X10 or normal mouse report
    {"200~", TReportFilter::TKind::Paste},    // bracketed paste: all up to ESC [ 201 ~
}};

bool IsParameterByte(char c) {
  return c >= 0x30 && c <= 0x3F;
}
bool IsIntermediateByte(char c) {
  return c >= 0x20 && c <= 0x2F;
}
bool IsFinalByte(char c) {
  return c >= 0x40 && c <= 0x7E;
}

}  // namespace

void TKeyDecoder::AddSequence(const TKeyString& string) {
  const std::string& bytes = string.Bytes;
  if (bytes.size() < 2 || static_cast<std::uint8_t>(bytes[0]) != Esc) return;
  const TKeypadKey* keypad = string.Keypad != 0 ? FindKeypadKey(string.Keypad) : nullptr;
  if (string.Keypad != 0 && keypad == nullptr) return;
  terminalKeys_[bytes] = {string.Key, string.Modifiers, keypad};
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
  const TMillis sinceEscape = now - std::min(previous, now);
  if (pending_.size() == 1 && byte == Esc) {
    // A second ESC: the first is the Escape key, or, just before it, Alt for the key that this
    // one starts.
    EscapeBefore();
    if (sinceEscape >= EscapeWindow) {
      codes_.push_back(Esc);
    } else {
      altBefore_ = true;
    }
    return;
  }
  if (pending_.size() == 1 && sinceEscape >= WindowAfterEscape(static_cast<char>(byte))) {
    EscapeBefore();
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
  altBefore_ = false;
  // A byte that cannot belong to the sequence: what came before it is dropped, and the byte
  // starts afresh.
  if (verdict == TVerdict::Abandon) FeedByte(byte, now);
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
  } else if (byte == control_code::Delete) {
    codes_.push_back(control_code::Backspace);
  } else {
    codes_.push_back(byte);
  }
}

void TKeyDecoder::Extended(std::uint8_t code) {
  codes_.push_back(0);
  codes_.push_back(code);
}

void TKeyDecoder::Named(TNamedKey key, TModifiers modifiers) {
  Extended(ExtendedCode(key, Combined(modifiers, Besides())));
}

TModifiers TKeyDecoder::Besides() const {
  return altBefore_ ? Alt : NoModifiers;
}

void TKeyDecoder::EscapeBefore() {
  if (altBefore_) codes_.push_back(Esc);
  altBefore_ = false;
}

TKeyDecoder::TVerdict TKeyDecoder::Settle() {
  if (const auto known = terminalKeys_.find(pending_); known != terminalKeys_.end()) {
    if (known->second.Keypad != nullptr) {
      Keypad(*known->second.Keypad, Besides());
    } else {
      Named(known->second.Key, known->second.Modifiers);
    }
    return TVerdict::Done;
  }
  const auto longer = terminalKeys_.lower_bound(pending_);
  if (longer != terminalKeys_.end() && longer->first.starts_with(pending_)) return TVerdict::Wait;

  if (const TIntroducer* introducer = FindIntroducer(pending_[1])) {
    switch (introducer->Kind) {
      case TIntroduced::Csi:
        return SettleCsi();
      case TIntroduced::Ss3:
        return SettleSs3();
      case TIntroduced::String:
        EscapeBefore();
        reports_.Start(TReportFilter::TKind::String);
        return TVerdict::Done;
    }
  }
  EscapeBefore();
  if (const auto code = AltCode(static_cast<std::uint8_t>(pending_[1]))) Extended(*code);
  return TVerdict::Done;
}

TKeyDecoder::TVerdict TKeyDecoder::SettleCsi() {
  const std::string_view body = std::string_view(pending_).substr(2);
  if (body.empty()) return TVerdict::Wait;
  if (body[0] == '[') return SettleLinuxFunctionKey(body.substr(1));
  const char last = body.back();
  const bool rxvtFinal = last == '$';  // rxvt ends its shifted keys with $, which is no final byte
  if (IsParameterByte(last) || (IsIntermediateByte(last) && !rxvtFinal)) return TVerdict::Wait;
  if (!IsFinalByte(last) && !rxvtFinal) return TVerdict::Abandon;
  if (const TReportStart* report = FindRow(ReportStarts, &TReportStart::Body, body)) {
    EscapeBefore();
    reports_.Start(report->Swallow);
    return TVerdict::Done;
  }
  // Private or intermediate bytes among the parameters make it no key.
  const std::vector<int> numbers = Parameters(body.substr(0, body.size() - 1));
  if (numbers.empty()) return TVerdict::Done;
  if (const auto code = CsiCode(last, numbers, Besides())) Extended(*code);
  return TVerdict::Done;
}

TKeyDecoder::TVerdict TKeyDecoder::SettleLinuxFunctionKey(std::string_view after) {
  if (after.empty()) return TVerdict::Wait;
  if (const TFinalKey* key = FindRow(LinuxFunctionFinals, &TFinalKey::Final, after[0])) {
    Named(key->Key, key->Carried);
  }
  return TVerdict::Done;
}

TKeyDecoder::TVerdict TKeyDecoder::SettleSs3() {
  const std::string_view body = std::string_view(pending_).substr(2);
  if (body.empty()) return TVerdict::Wait;
  const char last = body.back();
  if (IsParameterByte(last)) return TVerdict::Wait;
  if (!IsFinalByte(last)) return TVerdict::Abandon;

  // xterm puts the modifier right after SS3: ESC O 5 A, ESC O 5 k.
  const std::vector<int> numbers = Parameters(body.substr(0, body.size() - 1));
  const TModifiers modifiers = ModifiersOf(numbers, numbers.empty() ? 0 : numbers.size() - 1);
  if (const TFinalKey* letter = FindRow(LetterFinals, &TFinalKey::Final, last)) {
    Named(letter->Key, modifiers);
  } else if (const TFinalKey* arrow = FindRow(RxvtSs3Arrows, &TFinalKey::Final, last)) {
    Named(arrow->Key, arrow->Carried);
  } else if (const TKeypadKey* keypad = FindKeypadKey(last)) {
    Keypad(*keypad, Combined(modifiers, Besides()));
  }
  return TVerdict::Done;
}

void TKeyDecoder::Keypad(const TKeypadKey& key, TModifiers modifiers) {
  if (!modifiers.Ctrl && !modifiers.Alt) {
    codes_.push_back(key.Typed);
  } else if (const auto code = KeypadCode(key, modifiers)) {
    Extended(*code);
  }
}

void TKeyDecoder::TimeOut() {
  if (reports_.Active()) {
    reports_.Stop();  // a report cut short: what came of it is dropped
  } else if (pending_.size() == 1) {
    EscapeBefore();
    codes_.push_back(Esc);  // a lone ESC is the Escape key
  } else if (pending_.size() == 2) {
    // ESC [ or ESC O that went no further: Alt with that key.
    EscapeBefore();
    if (const auto code = AltCode(static_cast<std::uint8_t>(pending_[1]))) Extended(*code);
  }
  pending_.clear();
  overlong_ = false;
  altBefore_ = false;
}
