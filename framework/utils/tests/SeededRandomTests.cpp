// The seeded generator's sequence (the shipped content and the level editor were drawn from it)
// and the saturating truncation.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "framework/utils/SaturatingTruncate.hpp"
#include "framework/utils/SeededRandom.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"

namespace {

using Lanternfold::Utils::SaturatingTruncate;
using Lanternfold::Utils::SeededRandom;

// Builds a new generator on each call, so the list depends on nothing but the seed and n.
std::vector<int32_t> Draws(int32_t seed, int n) {
  SeededRandom random(seed);
  std::vector<int32_t> draws;
  for (int i = 0; i < n; ++i) draws.push_back(random.Next(0, 1000000));
  return draws;
}

TEST(SeededRandom, TheFirstDrawsOfASeedAreThoseTheContentWasMadeWith) {
  EXPECT_EQ(Draws(0, 8),
            (std::vector<int32_t>{883310, 431527, 26433, 970881, 106346, 327325, 173867, 771546}));
  EXPECT_EQ(Draws(12345, 8),
            (std::vector<int32_t>{133079, 204816, 119542, 176117, 506880, 337034, 122652, 431458}));
  // Same seed as the integers above, so the two lists line up: 0.13307966866 times 1000000 is
  // about 133079.67, which truncates to 133079.
  SeededRandom doubles(12345);
  for (double expected : {0.13307966866142729, 0.20481663336165912, 0.11954258300911547, 0.17611780724496118})
    EXPECT_DOUBLE_EQ(doubles.NextDouble(), expected);
  SeededRandom floats(0);
  // Seed 0 stretched over the range: 1 + 2 * 0.88331 is about 2.76662, from the same fraction that
  // gave 883310 above.
  for (float expected : {2.76662159f, 1.86305594f, 1.05286753f, 2.94176388f})
    EXPECT_FLOAT_EQ(floats.Range(1.f, 3.f), expected);
}

TEST(SeededRandom, RangesStayInsideTheirBounds) {
  SeededRandom random(7);
  for (int i = 0; i < 2000; ++i) {
    // The minimum is inclusive and the maximum exclusive, so the possible results are -3 to 3.
    const int32_t n = random.Next(-3, 4);
    EXPECT_GE(n, -3);
    EXPECT_LT(n, 4);
    const double d = random.NextDouble();
    EXPECT_GE(d, 0.0);
    EXPECT_LT(d, 1.0);
  }
  EXPECT_EQ(random.Next(5, 5), 5) << "an empty range gives its minimum";
  // A maximum below the minimum counts as an empty range too and gives the minimum.
  EXPECT_EQ(random.Next(5, -1), 5);
  EXPECT_EQ(random.Range(2.f, 2.f), 2.f);
  // The span, 4294967295, does not fit an int32_t. Only the exclusive maximum is worth checking,
  // as no int32_t lies below the minimum.
  const int32_t wide = random.Next(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  EXPECT_LT(wide, std::numeric_limits<int32_t>::max());
}

TEST(SeededRandom, TheClockSeededFormRepeatsUnderTheSameFakeTime) {
  auto clock = std::make_shared<Engyn::FakeClock>();
  // Has to be in place before FromClock is called: under a running clock the two generators could
  // read different times and disagree.
  Engyn::Testing::ScopedClock scoped(clock);
  SeededRandom a = SeededRandom::FromClock(), b = SeededRandom::FromClock();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(a.Next(0, 1 << 30), b.Next(0, 1 << 30));
  const double before = SeededRandom::FromClock().NextDouble();
  clock->Advance(1);
  EXPECT_NE(SeededRandom::FromClock().NextDouble(), before) << "another time, another sequence";
}

TEST(SaturatingTruncate, TowardZeroWithNaNAtZeroAndTheEndsClamped) {
  struct Case {
    double value;
    int32_t expected;
  };
  // 2147483646.7 is still in range and loses only its fraction, while 1e12 is clamped. The minimum
  // is written as -2147483647 - 1 because 2147483648 does not fit an int.
  const Case cases[] = {{0.0, 0},
                        {2.9, 2},
                        {-2.9, -2},
                        {-0.5, 0},
                        {2147483646.7, 2147483646},
                        {2147483647.0, 2147483647},
                        {1e12, 2147483647},
                        {-1e12, -2147483647 - 1},
                        {std::numeric_limits<double>::infinity(), 2147483647},
                        {-std::numeric_limits<double>::infinity(), -2147483647 - 1},
                        {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const auto& c : cases) EXPECT_EQ(SaturatingTruncate(c.value), c.expected) << c.value;
  EXPECT_EQ(SaturatingTruncate(6.99f), 6);
  EXPECT_EQ(SaturatingTruncate(std::nanf("")), 0);
  EXPECT_EQ(SaturatingTruncate(3e9f), 2147483647);
}

}  // namespace
