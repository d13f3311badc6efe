#include "support/card_names.h"

TCard CardOf(const std::string& name) {
  const std::string face = name.substr(0, name.size() - 1);
  const auto suit = static_cast<std::uint32_t>(std::string("DCHS").find(name.back()));
  const bool court = face == "J" || face == "Q" || face == "K";
  const int value = face == "A" ? 1 : court ? 10 : std::stoi(face);
  return TCard{suit, face, value};
}
