#include "support/scripted_keys.h"

ScriptedKeys& ScriptedKeys::Type(std::string_view typed) {
  for (char c : typed) codes_.push_back(static_cast<std::uint8_t>(c));
  return *this;
}

ScriptedKeys& ScriptedKeys::Extended(std::uint8_t secondCode) {
  return Codes({0, secondCode});
}

ScriptedKeys& ScriptedKeys::Codes(std::initializer_list<std::uint8_t> codes) {
  codes_.insert(codes_.end(), codes);
  return *this;
}

std::optional<std::uint8_t> ScriptedKeys::ReadKeyCode() {
  if (next_ == codes_.size()) return std::nullopt;
  return codes_[next_++];
}
