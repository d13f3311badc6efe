/*
 * Passes output on to libvterm in order, but cuts out each plain repeat so that Repeat can compare
 * the cursor before it with the screen's width. A sequence cut off at the end of a write waits in
 * held_ and is joined to the next one.
 */
#include "e2e/vterm_input.h"

#include <vterm.h>

#include <string>

namespace {

bool Digit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

void TVtermInput::Write(std::string_view bytes) {
  std::string joined;
  std::string_view data = bytes;
  if (!held_.empty()) {
    joined = std::move(held_) + std::string(bytes);
    held_.clear();
    data = joined;
  }
  std::size_t from = 0;  // the first byte not yet written
  std::size_t at = 0;
  while ((at = data.find('\033', at)) != std::string_view::npos) {
    std::size_t end = at + 1;
    if (end < data.size() && data[end] != '[') {
      at = end;
      continue;
    }
    if (end < data.size()) ++end;
    while (end < data.size() && Digit(data[end])) ++end;
    // Nothing tells yet whether this is a repeat: "ESC [ 7" may still get its 'b'.
    if (end == data.size()) {
      held_ = data.substr(at);
      data = data.substr(0, at);
      break;
    }
    if (data[end] != 'b') {
      at = end;
      continue;
    }
    // What precedes the repeat must go first, since Repeat reads the cursor it leaves.
    vterm_input_write(vterm_, data.data() + from, at - from);
    Repeat(data.substr(at, end + 1 - at));
    from = at = end + 1;
  }
  vterm_input_write(vterm_, data.data() + from, data.size() - from);
}

void TVtermInput::Repeat(std::string_view sequence) {
  VTermState* state = vterm_obtain_state(vterm_);
  VTermPos before{};
  vterm_state_get_cursorpos(state, &before);
  vterm_input_write(vterm_, sequence.data(), sequence.size());
  int count = 0;
  for (const char c : sequence.substr(2, sequence.size() - 3)) {
    // The cap keeps a long run of digits from overflowing int.
    if (count < 100000) count = count * 10 + (c - '0');
  }
  if (count == 0) count = 1;
  int rows = 0;
  int columns = 0;
  vterm_get_size(vterm_, &rows, &columns);
  // Columns count from 0 here.
  if (before.col + count != columns - 1) return;
  const std::string place = "\033[" + std::to_string(columns) + "G";
  vterm_input_write(vterm_, place.data(), place.size());
}
