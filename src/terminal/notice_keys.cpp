#include "terminal/notice_keys.h"

#include <utility>

namespace {
bool IsX(std::uint8_t code) {
  return code == 'X' || code == 'x';
}
}  // namespace

std::optional<std::uint8_t> TNoticeKeys::ReadKeyCode() {
  if (secondCode_) return std::exchange(secondCode_, std::nullopt);
  if (left_) return std::nullopt;
  while (const auto code = keys_.ReadKeyCode()) {
    // The notice as it stood when the key came: the key source presents before it waits.
    const bool hidden = noticeShown_();
    if (*code == 0) {
      const auto second = keys_.ReadKeyCode();
      if (!second) break;
      if (hidden && !IsX(*second)) continue;
      left_ = hidden;
      secondCode_ = second;
      return code;
    }
    if (hidden && !IsX(*code)) continue;
    left_ = hidden;
    return code;
  }
  return std::nullopt;
}
