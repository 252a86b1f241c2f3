/*
 * Pins the random generator's exact output, its ranges and its evenness. Fixed seeds make each run
 * identical, so even the statistical checks cannot fail by chance.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/platform/Random.h"

namespace engine {
namespace {

// Replays depend on these exact sequences on every platform; they come from a separate
// implementation of xoshiro256** seeded through splitmix64.
TEST(RandomTest, SeedGivesTheReferenceSequence) {
  struct Case {
    uint64_t seed;
    uint64_t first[3];
  };
  const Case cases[] = {
      {0, {0x99ec5f36cb75f2b4, 0xbf6e1f784956452a, 0x1a5f849d4933e6e0}},
      {1, {0xb3f2af6d0fc710c5, 0x853b559647364cea, 0x92f89756082a4514}},
      {12345, {0xbe6a36374160d49b, 0x214aaa0637a688c6, 0xf69d16de9954d388}},
  };
  for (const Case& c : cases) {
    Random random(c.seed);
    for (uint64_t expected : c.first) EXPECT_EQ(random.NextU64(), expected) << c.seed;
    // Three draws have moved the state on, so this shows that Seed resets all of it.
    random.Seed(c.seed);
    EXPECT_EQ(random.NextU64(), c.first[0]) << "reseeding restarts the sequence";
  }

  Random random(42);
  std::vector<int> draws;
  for (int i = 0; i < 12; ++i) draws.push_back(random.Range(0, 10));
  EXPECT_EQ(draws, (std::vector<int>{0, 3, 6, 9, 9, 7, 7, 8, 7, 5, 6, 2}));
  random.Seed(42);
  // With the same seed and the same span of ten, the offsets are again 0 and 3, now counted from
  // -5.
  EXPECT_EQ(random.Range(-5, 5), -5);
  EXPECT_EQ(random.Range(-5, 5), -2);
}

TEST(RandomTest, RangeStaysInBoundsAndAnswersLowForAnEmptyRange) {
  struct Case {
    int low, high;
  };
  // The upper bound is exclusive, so {0, 1} can only give 0. The last span, 2^32 - 1, does not fit
  // in an int.
  const Case cases[] = {
      {0, 1}, {-3, 3}, {INT_MAX - 1, INT_MAX}, {INT_MIN, INT_MIN + 2}, {INT_MIN, INT_MAX},
  };
  Random random(7);
  for (const Case& c : cases) {
    for (int i = 0; i < 2000; ++i) {
      const int value = random.Range(c.low, c.high);
      ASSERT_GE(value, c.low) << c.low << ".." << c.high;
      ASSERT_LT(value, c.high) << c.low << ".." << c.high;
    }
  }
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, -5), 5);
  EXPECT_EQ(random.Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(RandomTest, RangeIsUniform) {
  Random random(2024);
  int counts[7] = {};
  const int draws = 70000;
  for (int i = 0; i < draws; ++i) ++counts[random.Range(0, 7)];
  // Expects 10000 per value, give or take 500.
  for (int count : counts) EXPECT_NEAR(count, draws / 7, draws / 7 / 20);

  // A span of three quarters of 2^32 is where folding a 32-bit draw by modulo would make the
  // lowest third twice as likely as the rest.
  const int low = INT_MIN;
  // Worked out in 64 bits because 3 * 2^30 overflows an int; the result is 2^30.
  const int high = static_cast<int>(int64_t{INT_MIN} + 3 * (int64_t{1} << 30));
  const int third = INT_MIN + (1 << 30);
  int inLowestThird = 0;
  for (int i = 0; i < 30000; ++i) inLowestThird += random.Range(low, high) < third;
  // Modulo folding would put about half of the draws here, far outside the tolerance.
  EXPECT_NEAR(inLowestThird / 30000.0, 1.0 / 3.0, 0.02);
}

TEST(RandomTest, ValueIsTheTop24BitsAsAFractionBelowOne) {
  // Twins with one seed: b shows the raw draw behind each value of a, so Value must use up exactly
  // one draw.
  Random a(99), b(99);
  double sum = 0;
  for (int i = 0; i < 10000; ++i) {
    const float value = a.Value();
    // The divisor is 2^24. A float holds 24 significant bits, so the largest value, (2^24 - 1) /
    // 2^24, stays below one without rounding up.
    ASSERT_EQ(value, static_cast<float>(b.NextU64() >> 40) / 16777216.0f);
    ASSERT_GE(value, 0.0f);
    ASSERT_LT(value, 1.0f);
    sum += value;
  }
  EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}

}  // namespace
}  // namespace engine
