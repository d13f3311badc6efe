/*
 * Checks the built order of the deck, the swaps of a shuffle and the step from one card to the
 * next. Each test builds its own deck and passes the draws in: from a seeded generator where a
 * realistic mix is wanted, from a fixed list or a lambda where the exact swaps or the number of
 * draws matter.
 */
#include "cards/deck.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <utility>
#include <vector>

#include "console/random.h"

// GoogleTest finds this through the namespace of TCard, so it stands outside the unnamed
// namespace; failed comparisons then show the card's fields.
void PrintTo(const TCard& card, std::ostream* os) {
  *os << "{" << card.Suit << ", " << card.Face << ", " << card.Value << "}";
}

namespace {

TCardDeck FreshDeck() {
  TCardDeck deck;
  BuildDeck(deck);
  return deck;
}

int TotalValue(const TCardDeck& deck) {
  return std::accumulate(deck.begin(), deck.end(), 0,
                         [](int sum, const TCard& card) { return sum + card.Value; });
}

// Draws from a fixed list, counting the draws.
struct TListedDraws {
  std::vector<std::uint32_t> Values;
  std::size_t Drawn = 0;
  TRandomBelow Source() {
    // The list repeats when it runs out, so it must not be empty. The lambda holds this object's
    // address, so the object has to outlive the source.
    return [this](std::uint32_t) { return Values[Drawn++ % Values.size()]; };
  }
};

TRandomBelow From(TRandom& random) {
  // Captured by reference so that successive shuffles go on through one sequence; a copy would
  // repeat the same draws.
  return [&random](std::uint32_t n) { return random.RandomBelow(n); };
}

TEST(BuildDeck, FillsSuitsInOrderWithTheirFacesAndValues) {
  const TCardDeck deck = FreshDeck();
  struct TExpected {
    std::size_t Position;
    std::uint32_t Suit;
    const char* Face;
    int Value;
  };
  // A position is suit * 13 + face: the ace of suit 2 is at 2 * 13 + 1 = 27.
  for (const auto& e : std::vector<TExpected>{{1, 0, "A", 1},
                                              {10, 0, "10", 10},
                                              {11, 0, "J", 10},
                                              {13, 0, "K", 10},
                                              {14, 1, "A", 1},
                                              {27, 2, "A", 1},
                                              {40, 3, "A", 1},
                                              {52, 3, "K", 10}}) {
    EXPECT_EQ(deck[e.Position], (TCard{e.Suit, e.Face, e.Value})) << "position " << e.Position;
  }
  // Each suit adds 1 + 2 + ... + 10 = 55 and three face cards of 10, so 85, and four suits make
  // 340.
  EXPECT_EQ(TotalValue(deck), 340);
}

TEST(ShuffleDeck, KeepsEveryCardExactlyOnceOverManyShuffles) {
  TRandom random;
  random.Seed(12345);
  TCardDeck deck = FreshDeck();
  for (int shuffle = 0; shuffle < 500; ++shuffle) {
    ShuffleDeck(deck, From(random));
    std::set<std::pair<std::uint32_t, std::string>> pairs;
    // A set drops duplicates, so a card that overwrote another would leave fewer than 52 pairs.
    for (const TCard& card : deck) pairs.insert({card.Suit, card.Face});
    ASSERT_EQ(pairs.size(), 52u) << "after shuffle " << shuffle;
    ASSERT_EQ(TotalValue(deck), 340);
  }
}

TEST(ShuffleDeck, DrawsExactlyOneHundredNumbersBelow52) {
  std::vector<std::uint32_t> limits;
  TCardDeck deck = FreshDeck();
  ShuffleDeck(deck, [&](std::uint32_t n) {
    limits.push_back(n);
    return 0u;
  });
  EXPECT_EQ(limits, std::vector<std::uint32_t>(100, 52));
}

TEST(ShuffleDeck, SwappingAPositionWithItselfLeavesTheDeck) {
  // A draw of 7 is position 8 on both sides of each swap.
  TListedDraws sevens{{7}};
  TCardDeck deck = FreshDeck();
  ShuffleDeck(deck, sevens.Source());
  EXPECT_EQ(deck, FreshDeck());
  EXPECT_EQ(sevens.Drawn, 100u);
}

TEST(ShuffleDeck, WorkedShuffleFromSeed5489) {
  TRandom random;
  // The generator's first draws, 42 7 47 43 (random_test.cpp), make the first two swaps
  // 43 <-> 8 and 48 <-> 44.
  random.Seed(5489);
  const TCardDeck built = FreshDeck();
  TCardDeck deck = built;
  ShuffleDeck(deck, From(random));
  EXPECT_EQ(deck[1], (TCard{.Suit = 3, .Face = "4", .Value = 4}));
  EXPECT_EQ(deck[2], (TCard{.Suit = 2, .Face = "J", .Value = 10}));
  EXPECT_EQ(deck[3], (TCard{.Suit = 1, .Face = "6", .Value = 6}));
  EXPECT_EQ(deck[52], (TCard{.Suit = 1, .Face = "9", .Value = 9}));
  std::vector<std::size_t> unmoved;
  for (std::size_t i = 1; i <= 52; ++i) {
    // A position counts as unmoved when it ends with its built card, even if swaps took that card
    // away and back.
    if (deck[i] == built[i]) unmoved.push_back(i);
  }
  EXPECT_EQ(unmoved, (std::vector<std::size_t>{4, 5, 13, 14, 18, 24, 28, 30, 31, 32, 41, 47}));
}

TEST(ShuffleDeck, StartsFromTheCurrentOrderNotTheBuiltOne) {
  TRandom a;
  TRandom b;
  a.Seed(99);
  b.Seed(99);
  TCardDeck once = FreshDeck();
  ShuffleDeck(once, From(a));
  TCardDeck twice = once;
  // Both generators yield the same 200 draws, so going on from a copy must end where two shuffles
  // in place do.
  ShuffleDeck(twice, From(a));
  TCardDeck fromBuilt = FreshDeck();
  ShuffleDeck(fromBuilt, From(b));
  ShuffleDeck(fromBuilt, From(b));
  EXPECT_EQ(twice, fromBuilt);
  EXPECT_NE(twice, once);
}

TEST(NextCardIndex, StepsWithoutShufflingUntilThe52ndCard) {
  TListedDraws draws{{0, 1, 2, 3}};  // 25 swaps each of 1 <-> 2 and 3 <-> 4
  TCardDeck deck = FreshDeck();
  EXPECT_EQ(NextCardIndex(0, deck, draws.Source()), 1);
  EXPECT_EQ(NextCardIndex(51, deck, draws.Source()), 52);
  EXPECT_EQ(draws.Drawn, 0u);
  EXPECT_EQ(deck, FreshDeck());

  // An odd 25 swaps of a pair act as one, so cards 1 and 2 end exchanged, as do 3 and 4; an even
  // number would have restored the deck.
  EXPECT_EQ(NextCardIndex(52, deck, draws.Source()), 1);
  EXPECT_EQ(draws.Drawn, 100u);
  EXPECT_NE(deck, FreshDeck());
}

}  // namespace
