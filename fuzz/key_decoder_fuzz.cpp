// The key decoder fed arbitrary bytes in arbitrary chunks with arbitrary gaps of time, beside a
// second decoder fed the same bytes one at a time at the same times. Rules: both give the same
// codes; every code is one that a key gives (an extended code's 0 always followed by a second
// code that some key has); the decoder's heap stays small however long a sequence runs; and a
// pending sequence always settles by its deadline, within a few deadlines when no byte comes.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "heap_in_use.h"
#include "support/key_table.h"
#include "terminal/key_decoder.h"
#include "terminal/pc_keys.h"

namespace {

using TMillis = TKeyDecoder::TMillis;

// The second codes that some key gives: every named key with every set of modifiers, every Alt
// key, every keypad key with Ctrl or Alt, Shift+Tab, Ctrl+@, and every extended code of the key
// table.
std::array<bool, 256> SecondCodes() {
  std::array<bool, 256> known{};
  for (const TNamedKeyCodes& key : NamedKeys) {
    for (int bits = 0; bits < 8; ++bits) {
      const TModifiers modifiers{
          .Shift = (bits & 1) != 0, .Alt = (bits & 2) != 0, .Ctrl = (bits & 4) != 0};
      known[ExtendedCode(key.Key, modifiers)] = true;
    }
  }
  for (int byte = 0; byte < 256; ++byte) {
    if (const auto code = AltCode(static_cast<std::uint8_t>(byte))) known[*code] = true;
  }
  for (const TKeypadKey& key : KeypadKeys) {
    for (const std::uint8_t code : {key.Ctrl, key.Alt}) known[code] = code != 0 || known[code];
  }
  known[ShiftTabCode] = true;
  known[3] = true;
  for (const TKeyGroup& group : KeyTable()) {
    for (const TKeyCase& key : group.Keys) {
      for (std::size_t i = 0; i + 1 < key.Codes.size(); ++i) {
        if (key.Codes[i] == 0) known[static_cast<std::size_t>(key.Codes[++i])] = true;
      }
    }
  }
  return known;
}

// What the decoder may add to its heap beside the terminal's own key strings: a pending
// sequence of some tens of bytes needs less than a hundred; one that grew with its bytes passes
// this within a thousand.
constexpr std::size_t HeapBound = 1024;
constexpr std::size_t LongestChunk = 64;
constexpr std::size_t MostRepeats = 16;
// The longest chain of deadlines that a decoder may set without any byte coming.
constexpr int MostDeadlines = 4;

class TDecoderPair {
 public:
  TDecoderPair() { codes_.reserve(1024); }  // far more than a chunk gives, so never grown

  void AddSequence(const TKeyString& string) {
    chunked_.AddSequence(string);
    single_.AddSequence(string);
    heapBound_ += 2 * (string.Bytes.size() + 128);
  }

  void Feed(std::string_view chunk, TMillis now) {
    Measured([&] { chunked_.Feed(chunk, now); });
    single_.Tick(now);  // as Feed does first, even with no bytes
    for (const char byte : chunk) single_.Feed(std::string_view(&byte, 1), now);
    Settled(now);
  }

  void Tick(TMillis now) {
    Measured([&] { chunked_.Tick(now); });
    single_.Tick(now);
    Settled(now);
  }

  std::optional<TMillis> Deadline() const { return chunked_.Deadline(); }

  // No byte comes any more: every pending sequence settles, deadline after deadline.
  void Finish() {
    for (int i = 0; i < MostDeadlines && Deadline(); ++i) Tick(*Deadline());
    Check(!Deadline(), "a pending sequence settles within a few deadlines");
  }

 private:
  // Runs a call of the chunked decoder and takes the codes it gave, counting what that left on
  // the heap.
  template <typename F>
  void Measured(F call) {
    const std::size_t before = HeapInUse();
    call();
    codes_.clear();
    while (const auto code = chunked_.Next()) codes_.push_back(*code);
    heap_ += static_cast<std::ptrdiff_t>(HeapInUse()) - static_cast<std::ptrdiff_t>(before);
    Check(heap_ <= static_cast<std::ptrdiff_t>(heapBound_), "the pending bytes stay bounded");
  }

  void Settled(TMillis now) {
    Check(chunked_.Deadline() == single_.Deadline(), "chunking does not change the deadline");
    Check(!chunked_.Deadline() || *chunked_.Deadline() > now, "a deadline lies ahead");
    for (const std::uint8_t code : codes_) {
      const auto single = single_.Next();
      Check(single && *single == code, "chunking does not change the codes");
      Checked(code);
    }
    Check(!single_.Next(), "chunking does not change the codes");
    Check(!extended_, "an extended code's 0 comes with its second code");
  }

  void Checked(std::uint8_t code) {
    static const std::array<bool, 256> Known = SecondCodes();
    if (extended_) {
      Check(Known[code], "an extended code is one that a key gives");
      extended_ = false;
    } else if (code == 0) {
      extended_ = true;
    } else {
      Check(code != 127, "DEL comes as Backspace");
    }
  }

  TKeyDecoder chunked_;
  TKeyDecoder single_;
  std::vector<std::uint8_t> codes_;
  bool extended_ = false;
  std::ptrdiff_t heap_ = 0;
  std::size_t heapBound_ = HeapBound;
};

// A gap of time: mostly short, sometimes around the decoder's windows, now and then long.
TMillis Gap(TFuzzInput& input) {
  const std::uint8_t kind = input.Byte();
  if (kind < 128) return kind % 64;
  if (kind < 224) return TKeyDecoder::EscapeWindow + input.Byte() % 8 - 4;
  if (kind < 252) return TKeyDecoder::SequenceWindow + input.Byte() % 8 - 4;
  return input.Word();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFuzzInput input(data, size);
  TDecoderPair decoders;
  for (int count = input.Byte() % 4; count > 0; --count) {
    const std::string bytes(input.Bytes(input.Byte() % 8));
    const auto key = static_cast<TNamedKey>(input.Byte() % (static_cast<int>(TNamedKey::F12) + 1));
    const std::uint8_t bits = input.Byte();
    // Now and then a keypad key's string, by its final.
    const char keypad = (bits & 8) != 0 ? KeypadKeys[(bits >> 4) % KeypadKeys.size()].Final : '\0';
    decoders.AddSequence({bytes, key, {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0}, keypad});
  }
  TMillis now = 1000;
  while (!input.Empty()) {
    const std::uint8_t op = input.Byte();
    now += Gap(input);
    if (op < 32) {
      decoders.Tick(now);
    } else if (op < 48) {
      if (const auto deadline = decoders.Deadline()) {
        now = *deadline;
        decoders.Tick(now);
      }
    } else if (op < 64) {
      // One chunk sent again and again: a long sequence at little cost of input.
      const std::string_view chunk = input.Bytes(input.Byte() % LongestChunk);
      for (std::size_t i = input.Byte() % MostRepeats; i > 0; --i) decoders.Feed(chunk, now);
    } else {
      decoders.Feed(input.Bytes(op % LongestChunk), now);
    }
  }
  decoders.Finish();
  return 0;
}
