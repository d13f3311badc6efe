#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "console/key_source.h"

// While the small-window notice hides the screens, no key may act unseen: every key is dropped
// but X (either case, or an extended key whose second code is X, as the game reads it), which is
// passed on and then ends the keys, so that the player leaves from whichever screen is up.
class TNoticeKeys : public TKeySource {
 public:
  TNoticeKeys(TKeySource& keys, std::function<bool()> noticeShown)
      : keys_(keys), noticeShown_(std::move(noticeShown)) {}

  std::optional<std::uint8_t> ReadKeyCode() override;

  // Whether the player left with X under the notice.
  bool Left() const { return left_; }

 private:
  TKeySource& keys_;
  std::function<bool()> noticeShown_;
  std::optional<std::uint8_t> secondCode_;  // of an extended key passed on
  bool left_ = false;
};
