/*
 * Exercises the two- and three-component vector rings, whose sums and averages cover either the
 * whole ring or a given number of the newest entries. One ring of three is overfilled to force an
 * overwrite, one of five stays part full, and both are then reset, so the later expectations
 * depend on the adds before them.
 */
#include <gtest/gtest.h>

#include "framework/utils/Vector2CircularBuffer.hpp"
#include "framework/utils/Vector3CircularBuffer.hpp"

namespace {

using namespace Lanternfold::Utils;
using Engyn::Vector2;
using Engyn::Vector3;

TEST(VectorCircularBuffer, AveragesAndMagnitudesOverAWrappedRing) {
  Vector3CircularBuffer ring(3);
  for (Vector3 v : {Vector3(100, 0, 0), Vector3(3, 4, 0), Vector3(0, 0, 2), Vector3(-6, 8, 0)}) ring.Add(v);
  EXPECT_EQ(ring.Count(), 3);
  EXPECT_EQ(ring.GetItemAt(0), Vector3(-6, 8, 0)) << "the oldest slot was overwritten";
  // Each held vector's own length is summed: (3, 4, 0) gives 5, (0, 0, 2) gives 2 and (-6, 8, 0)
  // gives 10, while the overwritten 100 no longer counts.
  EXPECT_FLOAT_EQ(ring.GetMagnitude(), 5 + 2 + 10);
  EXPECT_FLOAT_EQ(ring.GetMagnitude(1), 10);
  EXPECT_FLOAT_EQ(ring.GetAverageMagnitude(), 17.f / 3);
  EXPECT_EQ(ring.GetAverage(), Vector3(-1, 4, 2.f / 3));
  // Counting back from the newest in slot 0 wraps to slot 2: (-6, 8, 0) plus (0, 0, 2), halved, is
  // (-3, 4, 1).
  EXPECT_EQ(ring.GetAverage(2), Vector3(-3, 4, 1)) << "the two newest";

  Vector2CircularBuffer pair(5);
  pair.Add(Vector2(1, 2));
  pair.Add(Vector2(3, -6));
  EXPECT_EQ(pair.GetAverage(10), Vector2(2, -2)) << "only the two held";
  EXPECT_FLOAT_EQ(pair.GetMagnitude(10), Vector2(1, 2).Magnitude() + Vector2(3, -6).Magnitude());

  pair.Reset();
  ring.Reset();
  EXPECT_EQ(pair.Count(), 0);
  EXPECT_EQ(pair.GetAverage(), Vector2::zero());
  EXPECT_EQ(ring.GetAverage(), Vector3::zero());
  EXPECT_FLOAT_EQ(ring.GetMagnitude(), 0);
  EXPECT_FLOAT_EQ(ring.GetAverageMagnitude(), 0);
  // GetItemAt addresses storage slots, not ages, and does not depend on the count, which is 0 by
  // now.
  EXPECT_EQ(ring.GetItemAt(2), Vector3(0, 0, 2)) << "slots keep their values";
}

}  // namespace
