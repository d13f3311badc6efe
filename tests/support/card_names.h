#pragma once

#include <string>
#include <vector>

#include "cards/card.h"

// A card from its label and suit letter: "AD" the ace of Diamonds, "10H", "KS", "2C".
TCard CardOf(const std::string& name);

// A hand of Hearts from labels, all face up but where a label ends in "_": {"A", "6_"} is the ace
// face up and the six face down.
TCards HandOf(const std::vector<std::string>& labels);
