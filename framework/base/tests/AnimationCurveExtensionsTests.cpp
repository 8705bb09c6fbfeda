/*
 * Checks that AnimationCurveExtensions::Duration gives the time of the last key, here 1.2, and 0
 * for both a null curve and a curve without keys.
 */
#include <gtest/gtest.h>

#include "framework/base/AnimationCurveExtensions.hpp"

namespace {

using Engyn::AnimationCurve;
using Lanternfold::Base::AnimationCurveExtensions;

TEST(AnimationCurveExtensions, DurationIsTheLastKeysTime) {
  AnimationCurve curve({{0.f, 0.f, 0.f, 0.f}, {0.3f, 1.f, 0.f, 0.f}, {1.2f, 0.f, 0.f, 0.f}});
  EXPECT_FLOAT_EQ(AnimationCurveExtensions::Duration(curve), 1.2f);
  EXPECT_FLOAT_EQ(AnimationCurveExtensions::Duration(nullptr), 0.f);
  EXPECT_FLOAT_EQ(AnimationCurveExtensions::Duration(AnimationCurve(std::vector<Engyn::Keyframe>{})), 0.f);
}

}  // namespace
