/*
 * Checks that a layer takes only indexes 1 to 31, keeps its value when given another, and turns
 * index n into a mask with bit n set.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "framework/utils/EngynLayer.hpp"

namespace {

using Lanternfold::Utils::EngynLayer;

TEST(EngynLayer, OnlyIndexesOneToThirtyOneAreTaken) {
  EngynLayer layer;
  EXPECT_EQ(layer.LayerIndex, 0);
  EXPECT_EQ(layer.Mask(), 1u);
  layer.Set(31);
  EXPECT_EQ(layer.Mask(), 0x80000000u);
  // 0 is refused too, although a new layer starts there.
  for (int bad : {32, -1, 0, 1000}) {
    layer.Set(bad);
    EXPECT_EQ(layer.LayerIndex, 31) << bad;
    layer = bad;
    EXPECT_EQ(static_cast<int>(layer), 31) << bad;
  }
  layer = 5;
  EXPECT_EQ(layer.Mask(), 1u << 5);
  EXPECT_EQ(EngynLayer(32).LayerIndex, 0);
  EXPECT_EQ(EngynLayer(-1).LayerIndex, 0);
  EXPECT_EQ(EngynLayer(1).Mask(), 2u);
  const int asInt = EngynLayer(7);
  EXPECT_EQ(asInt, 7);
}

}  // namespace
