/*
 * Checks the easing curves, which take time, start b, change c and duration d and return the eased
 * value. The tests go from the table that maps an enum number to its function, through the end
 * values shared by the whole table, to single interior values worked out by hand. The last test
 * covers curves given as a list of points, which take time, duration and the points instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/utils/Easing.hpp"

namespace {

using Lanternfold::Utils::EasePoint;
using Lanternfold::Utils::EaseType;
using Lanternfold::Utils::Easing;

TEST(Easing, TableMapsEveryTypeToItsCurve) {
  // The position in this list is the numeric value of the EaseType, so reordering the enum or
  // inserting in its middle fails here.
  const std::vector<Easing::Function> expected = {
      Easing::LinearEase,       Easing::SineEaseIn,      Easing::SineEaseOut,     Easing::SineEaseInOut,
      Easing::QuadEaseIn,       Easing::QuadEaseOut,     Easing::QuadEaseInOut,   Easing::CubicEaseIn,
      Easing::CubicEaseOut,     Easing::CubicEaseInOut,  Easing::QuartEaseIn,     Easing::QuartEaseOut,
      Easing::QuartEaseInOut,   Easing::QuintEaseIn,     Easing::QuintEaseOut,    Easing::QuintEaseInOut,
      Easing::ExpoEaseIn,       Easing::ExpoEaseOut,     Easing::ExpoEaseInOut,   Easing::CircleEaseIn,
      Easing::CircleEaseOut,    Easing::CircleEaseInOut, Easing::ElasticEaseIn,   Easing::ElasticEaseOut,
      Easing::ElasticEaseInOut, Easing::BackEaseIn,      Easing::BackEaseOut,     Easing::BackEaseInOut,
      Easing::BounceEaseIn,     Easing::BounceEaseOut,   Easing::BounceEaseInOut, Easing::OutQuellanBounce,
  };
  for (int i = 0; i < 32; ++i) EXPECT_EQ(Easing::ToFunction(static_cast<EaseType>(i)), expected[i]) << i;
  // One past the last type and -1 give null instead of reading outside the table, so a caller with
  // an unchecked number has to test the result.
  EXPECT_EQ(Easing::ToFunction(static_cast<EaseType>(32)), nullptr);
  EXPECT_EQ(Easing::ToFunction(static_cast<EaseType>(-1)), nullptr);
}

TEST(Easing, EveryCurveStartsAtBAndEndsAtBPlusC) {
  // A start other than 0 and durations other than 1 expose a curve that forgets to add b or to
  // divide by d: here each must run from 2 to 5.
  const float b = 2, c = 3;
  for (float d : {1.0f, 0.75f, 4.0f}) {
    for (int i = 0; i < 32; ++i) {
      Easing::Function f = Easing::ToFunction(static_cast<EaseType>(i));
      EXPECT_NEAR(f(0, b, c, d), b, 1e-4f) << "curve " << i << " d " << d;
      EXPECT_NEAR(f(d, b, c, d), b + c, 1e-4f) << "curve " << i << " d " << d;
      for (int k = 1; k < 20; ++k) EXPECT_TRUE(std::isfinite(f(d * k / 20, b, c, d))) << "curve " << i;
    }
  }
}

TEST(Easing, InteriorValues) {
  EXPECT_FLOAT_EQ(Easing::LinearEase(0.25f, 0, 8, 1), 2);
  EXPECT_FLOAT_EQ(Easing::QuadEaseIn(0.5f, 0, 1, 1), 0.25f);
  EXPECT_FLOAT_EQ(Easing::QuadEaseOut(0.5f, 0, 1, 1), 0.75f);
  // In the first half the curve is 4t cubed: 4 * 0.015625 = 0.0625.
  EXPECT_FLOAT_EQ(Easing::CubicEaseInOut(0.25f, 0, 1, 1), 0.0625f);
  EXPECT_NEAR(Easing::SineEaseInOut(0.5f, 0, 1, 1), 0.5f, 1e-6f);
  // The curve first dips below its start: 0.25 * (2.70158 * 0.5 - 1.70158) is about -0.0877.
  EXPECT_NEAR(Easing::BackEaseIn(0.5f, 0, 1, 1), -0.0876975f, 1e-5f);
  EXPECT_NEAR(Easing::BounceEaseOut(0.5f, 0, 1, 1), 0.765625f, 1e-5f);
  // 2 to the power 10 * (0.5 - 1) = 2^-5 = 0.03125.
  EXPECT_NEAR(Easing::ExpoEaseIn(0.5f, 0, 1, 1), 0.03125f, 1e-6f);
  // Within kEPSILON of the ends the expo curves give the ends exactly.
  EXPECT_EQ(Easing::ExpoEaseIn(0.00005f, 1, 2, 1), 1);
  EXPECT_EQ(Easing::ExpoEaseOut(0.99995f, 1, 2, 1), 3);

  float peak = 0;
  for (int k = 0; k <= 100; ++k) peak = std::fmax(peak, Easing::OutQuellanBounce(k / 100.0f, 0, 1, 1));
  // The curve ends at 1 but overshoots past 1.5 on the way, so callers must not assume values stay
  // between b and b + c.
  EXPECT_GT(peak, 1.5f);

  // The elastic start oscillates around b, growing towards the end.
  float early = 0, late = 0;
  bool above = false, below = false;
  for (int k = 1; k < 100; ++k) {
    float v = Easing::ElasticEaseIn(k / 100.0f, 0, 1, 1);
    above |= v > 0;
    below |= v < 0;
    (k < 50 ? early : late) = std::fmax(k < 50 ? early : late, std::fabs(v));
  }
  EXPECT_TRUE(above && below);
  EXPECT_GT(late, early);
}

TEST(Easing, CustomCurves) {
  std::vector<EasePoint> points = {{0, 0}, {0.5f, 1}, {1, 0}};
  EXPECT_FLOAT_EQ(Easing::Custom(0.25f, 1, points), 0.5f);
  // Time is divided by the duration first: 1.5 / 2 = 0.75, halfway down the segment from (0.5, 1)
  // to (1, 0).
  EXPECT_FLOAT_EQ(Easing::Custom(1.5f, 2, points), 0.5f);
  // Past the last point its value is held; extending the last segment would give -2.
  EXPECT_FLOAT_EQ(Easing::Custom(2, 1, points), 0);
  EXPECT_FLOAT_EQ(Easing::Custom(0.5f, 1, {}), 0);
  // Before the first point the first segment is extended.
  EXPECT_FLOAT_EQ(Easing::Custom(0, 1, {{0.5f, 1}, {1, 2}}), 0);

  std::vector<EasePoint> curve = {{0, 0}, {0.25f, 1}};
  Easing::InvertCustom(curve);
  // The point at 0.25 moves to 0.75 and the one at 0 moves to 1. The result is again in ascending
  // time, with values running from 0 to 1.
  EXPECT_EQ(curve, (std::vector<EasePoint>{{0.75f, 0}, {1, 1}}));
  EXPECT_EQ(Easing::SortFuncton({0.1f, 0}, {0.2f, 0}), -1);
  // Equal times answer 1, not 0.
  EXPECT_EQ(Easing::SortFuncton({0.2f, 0}, {0.2f, 0}), 1);
}

}  // namespace
