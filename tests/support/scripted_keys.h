#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "console/key_source.h"

// A key source that plays back a list of PC key codes and then reports that the keys have ended.
class TScriptedKeys : public TKeySource {
 public:
  TScriptedKeys() = default;
  explicit TScriptedKeys(std::string_view typed) { Type(typed); }

  // Each character as the code of the key that types it.
  TScriptedKeys& Type(std::string_view typed);
  // An extended key: 0, then its second code.
  TScriptedKeys& Extended(std::uint8_t secondCode);
  TScriptedKeys& Codes(std::initializer_list<std::uint8_t> codes);

  std::optional<std::uint8_t> ReadKeyCode() override;
  std::size_t Remaining() const { return codes_.size() - next_; }

 private:
  std::vector<std::uint8_t> codes_;
  std::size_t next_ = 0;
};
