/*
 * Checks the game's random generator against the C library's known sequence and PickRandom at the
 * edges of its range. SeedForFirstDraw runs the generator's step backwards, so a test can choose
 * the exact draw that PickRandom receives.
 */
#include "game/c_random.h"

#include <gtest/gtest.h>

namespace {

using game::CRandom;

TEST(CRandom, SeededWithOneGivesTheCLibrarySequence) {
  CRandom random;
  random.srand(1);
  const int expected[] = {41, 18467, 6334, 26500, 19169};
  for (int value : expected) EXPECT_EQ(random.rand(), value);
}

TEST(CRandom, UnseededStartsLikeSeedOne) {
  CRandom unseeded, seeded;
  seeded.srand(1);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(unseeded.rand(), seeded.rand());
}

// The seed whose first draw is r: the state after one step must be r << 16.
uint32_t SeedForFirstDraw(int r) {
  uint32_t inverse = 214013u;  // Newton's iteration for the inverse modulo 2^32
  // An odd number is its own inverse modulo 8, so 3 bits are right at the start; the rounds double
  // them to 6, 12, 24 and 48, past the 32 needed.
  for (int i = 0; i < 5; ++i) inverse *= 2u - 214013u * inverse;
  return ((static_cast<uint32_t>(r) << 16) - 2531011u) * inverse;
}

TEST(PickRandom, CoversTheRangeAtBothEnds) {
  struct Case {
    int r, lo, hi, expected;
  } cases[] = {
      {0, 1, 6, 1},        {32767, 1, 6, 6}, {5461, 1, 6, 1},  {5462, 1, 6, 2},
      {16384, 1, 6, 4},    {32767, 5, 5, 5}, {0, 5, 5, 5},     {32767, 0, 99, 99},
      {12345, -3, 3, 0},   {0, -3, 3, -3},
  };
  // The values fit lo + r * (hi - lo + 1) / 32768, cut towards zero: 12345 in -3..3 gives -0.36,
  // hence 0.
  for (const Case& c : cases) {
    CRandom random;
    random.srand(SeedForFirstDraw(c.r));
    EXPECT_EQ(game::PickRandom(random, c.lo, c.hi), c.expected) << "r=" << c.r << " lo=" << c.lo << " hi=" << c.hi;
  }
}

TEST(PickRandom, DiceStayWithinOneToSix) {
  CRandom random;
  random.srand(20261219);
  int seen[8] = {};
  for (int i = 0; i < 60000; ++i) {
    int die = game::PickRandom(random, 1, 6);
    ASSERT_GE(die, 1);
    ASSERT_LE(die, 6);
    ++seen[die];
  }
  // An even spread gives 10000 per face; the fixed seed makes the result repeatable.
  for (int face = 1; face <= 6; ++face) EXPECT_GT(seen[face], 9000);
}

}  // namespace
