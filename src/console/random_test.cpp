/*
 * Pins the scaled generator to exact values and checks that a seed replays its sequence.
 */
#include "console/random.h"

#include <gtest/gtest.h>

namespace {

TEST(RandomBelow, ScalesTheNextOutputOfMt19937) {
  TRandom random;
  random.Seed(5489);
  // The first output for this seed is 3499211612; times 52, shifted right by 32 bits, gives 42.
  EXPECT_EQ(random.RandomBelow(52), 42u);
  EXPECT_EQ(random.RandomBelow(52), 7u);
  EXPECT_EQ(random.RandomBelow(52), 47u);
  EXPECT_EQ(random.RandomBelow(52), 43u);
  for (int i = 0; i < 1000; ++i) ASSERT_LT(random.RandomBelow(3), 3u);
  EXPECT_EQ(random.RandomBelow(1), 0u);
}

TEST(RandomBelow, ReseedingStartsTheSequenceAgain) {
  TRandom random;
  random.Seed(7);
  const auto first = random.RandomBelow(1000000);
  random.RandomBelow(1000000);
  random.Seed(7);
  EXPECT_EQ(random.RandomBelow(1000000), first);
}

}  // namespace
