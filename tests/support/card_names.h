#pragma once

#include <string>

#include "cards/card.h"

// A card from its label and suit letter: "AD" the ace of Diamonds, "10H", "KS", "2C".
TCard CardOf(const std::string& name);
