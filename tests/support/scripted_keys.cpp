/*
 * Collects key codes in one list and plays them back in order; the adding methods return the
 * object, so calls can be chained.
 */
#include "support/scripted_keys.h"

TScriptedKeys& TScriptedKeys::Type(std::string_view typed) {
  // The cast keeps bytes above 127 positive where char is signed.
  for (char c : typed) codes_.push_back(static_cast<std::uint8_t>(c));
  return *this;
}

TScriptedKeys& TScriptedKeys::Extended(std::uint8_t secondCode) {
  return Codes({0, secondCode});
}

TScriptedKeys& TScriptedKeys::Codes(std::initializer_list<std::uint8_t> codes) {
  codes_.insert(codes_.end(), codes);
  return *this;
}

std::optional<std::uint8_t> TScriptedKeys::ReadKeyCode() {
  if (next_ == codes_.size()) return std::nullopt;
  return codes_[next_++];
}
