/*
 * Builds cards and hands for tests from short labels, with HandOf passing each label to CardOf as
 * a Heart.
 */
#include "support/card_names.h"

TCard CardOf(const std::string& name) {
  // The last character alone is the suit: "10H" gives face "10" and suit 2, the place of H in
  // "DCHS".
  const std::string face = name.substr(0, name.size() - 1);
  const auto suit = static_cast<std::uint32_t>(std::string("DCHS").find(name.back()));
  const bool court = face == "J" || face == "Q" || face == "K";
  const int value = face == "A" ? 1 : court ? 10 : std::stoi(face);
  return TCard{suit, face, value};
}

TCards HandOf(const std::vector<std::string>& labels) {
  TCards hand;
  std::size_t slot = 1;
  for (std::string label : labels) {
    const bool faceDown = label.back() == '_';
    if (faceDown) label.pop_back();
    hand[slot++] = THandSlot{CardOf(label + "H"), !faceDown};
  }
  return hand;
}
