#include "screens/help.h"

#include "console/read_line.h"
#include "screens/title.h"

// The apostrophe is written as its three UTF-8 bytes but fills one cell, so that line's size is
// two more than its columns. A hex digit right after \x99 would be read as part of the escape; the
// s is not one.
const std::array<std::string_view, 19> HelpLines = {
    "Aim of the game: The aim in Blackjack is to get closer to 21 than the dealer",
    "without exceeding this value. Value of the individual cards: the spot cards",
    "from 2 to 10 count at Face value, while the court cards each count as 10 and",
    "the Ace can be 1 or 11.",
    "The game: The player receives two cards and the dealer deals himself one Face",
    "up. The player can now request additional cards (\"hit\") until he thinks he",
    "is close enough to 21 and then decide to \"stay\". If he exceeds 21 and \"goes",
    "bust\", he loses his stake. If the player is done, the dealer draws a second",
    "card. If he has 16 or less, he has to draw another. Once he has 17 or more,",
    "he cannot draw anymore. If the dealer exceeds 21 with his cards, the player",
    "has won. If the player and the dealer have the same value, there is a \"stand-",
    "off\", and the player\xE2\x80\x99s stake is returned.",
    "Blackjack: Officially, you've got a Blackjack if you reached a total of 21",
    "with the first two cards (e.g. an Ace and a King). In my version of the game,",
    "however, a Blackjack is considered to be two Aces. The Blackjack always beats",
    "all other card combinations. If normally you win the same amount as you bet",
    "(1:1), with a Blackjack, you receive one and a half times your stake (3:2).",
    "In this simplified version of the game, there are no bets. There is only a",
    "count, of the games, the dealer resp. the player wins.",
};

namespace {
// The last line of each paragraph, counted from 0.
constexpr std::array<std::size_t, 4> ParagraphEnds = {3, 11, 16, 18};
}  // namespace

bool ShowHelp(TWindow& window, TKeySource& keys, std::string_view version) {
  ShowTitle(window, version);
  std::size_t paragraph = 0;
  for (std::size_t i = 0; i < HelpLines.size(); ++i) {
    window.WriteLine(HelpLines[i]);
    if (i == ParagraphEnds[paragraph]) {
      window.WriteLine("");
      ++paragraph;
    }
  }
  // No line end, so that typed keys echo right after the prompt, from column 32.
  window.WriteText("Hit ENTER to start the game... ");
  return ReadLine(window, keys).has_value();
}
