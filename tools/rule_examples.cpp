// Checks the examples of hands in README.md and the manual page against the rules code. An example
// is a sentence such as "A, A, 9 counts 11 or 31: you stand on 11, and the dealer draws." The
// tool says each example's hand in its own words, from EvaluateHand, PlayerStandingValue and
// DealerDecision, and `rule_examples check FILE...` fails when a sentence differs from those
// words, or when a file shows no hand with two aces (the rule that every ace counts alike).
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cards/card.h"
#include "cards/dealer_rule.h"
#include "cards/hand_value.h"

namespace {

// The card labels of a hand, "A, A, 9", then the word that starts an example.
const std::regex ExampleStart(R"(\b((?:A|K|Q|J|10|[2-9])(?:, (?:A|K|Q|J|10|[2-9]))*) counts )");

std::vector<std::string> Labels(const std::string& cards) {
  std::vector<std::string> labels;
  std::istringstream in(cards);
  for (std::string label; std::getline(in >> std::ws, label, ',');) labels.push_back(label);
  return labels;
}

TCards HandOf(const std::vector<std::string>& labels) {
  TCards hand;
  for (std::size_t slot = 1; slot <= labels.size(); ++slot) {
    for (std::int32_t face = 1; face <= 13; ++face) {
      if (labels[slot - 1] != Faces[static_cast<std::size_t>(face)]) continue;
      hand[slot] = THandSlot{TCard{0, labels[slot - 1], std::min(face, 10)}, true};
    }
  }
  return hand;
}

std::string Totals(std::int32_t hard, std::int32_t soft) {
  return hard == soft ? std::to_string(hard) : std::to_string(hard) + " or " + std::to_string(soft);
}

std::string PlayerWords(std::int32_t hard, std::int32_t soft) {
  if (hard > 21) return "you are bust";
  return "you stand on " + std::to_string(PlayerStandingValue(hard, soft));
}

std::string DealerWords(std::int32_t decision) {
  if (decision == 0) return "the dealer draws";
  if (decision > 21) return "the dealer is bust";
  return "the dealer stands on " + std::to_string(decision);
}

// The example's sentence as the rules code gives it, for the cards "A, A, 9".
std::string RulesSentence(const std::string& cards) {
  const std::vector<std::string> labels = Labels(cards);
  if (labels.size() > TCards::Size) return "(no hand holds more than six cards)";
  const TCards hand = HandOf(labels);
  const auto count = static_cast<std::int32_t>(labels.size());
  std::int32_t hard = 0;
  std::int32_t soft = 0;
  const std::int32_t decision = DealerDecision(hand, count, hard, soft);
  if (hard == BlackjackMark) return cards + " counts as a Blackjack.";
  return cards + " counts " + Totals(hard, soft) + ": " + PlayerWords(hard, soft) + ", and " +
         DealerWords(decision) + ".";
}

// The document's text with every run of white space as one space, as a reader sees it.
std::optional<std::string> ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text;
  for (std::string word; in >> word;) text += (text.empty() ? "" : " ") + word;
  return text;
}

// The number of wrong examples in the file, each reported, and one more when it has no example
// of a hand with two aces.
int CheckFile(const std::string& path) {
  const auto text = ReadText(path);
  if (!text) {
    std::fprintf(stderr, "rule_examples: %s: cannot read it\n", path.c_str());
    return 1;
  }
  int problems = 0;
  bool twoAces = false;
  for (std::sregex_iterator at(text->begin(), text->end(), ExampleStart), end; at != end; ++at) {
    const std::string cards = (*at)[1];
    const auto from = static_cast<std::size_t>(at->position());
    const auto stop = text->find('.', from);  // the sentence's full stop
    const std::string written =
        text->substr(from, stop == std::string::npos ? stop : stop + 1 - from);
    const std::string expected = RulesSentence(cards);
    const auto labels = Labels(cards);
    twoAces = twoAces || std::count(labels.begin(), labels.end(), "A") >= 2;
    if (written == expected) continue;
    std::fprintf(stderr, "rule_examples: %s: '%s' should read '%s'\n", path.c_str(),
                 written.c_str(), expected.c_str());
    ++problems;
  }
  if (!twoAces) {
    std::fprintf(stderr, "rule_examples: %s: no example of a hand with two aces, such as '%s'\n",
                 path.c_str(), RulesSentence("A, A, 9").c_str());
    ++problems;
  }
  return problems;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() < 2 || arguments[0] != "check") {
    std::fputs("usage: rule_examples check FILE...\n", stderr);
    return 2;
  }
  int problems = 0;
  for (auto path = arguments.begin() + 1; path != arguments.end(); ++path)
    problems += CheckFile(*path);
  if (problems == 0) return 0;
  std::fprintf(stderr, "rule_examples: %d wrong or missing; the rules code decides\n", problems);
  return 1;
}
