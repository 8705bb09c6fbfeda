// Vector3::SignedAngle: quarter turns each way, opposite vectors and zero vectors.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engyn/core/Vector3.hpp"

namespace {

using Engyn::Vector3;

TEST(Vector3, SignedAngleTable) {
  const Vector3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
  struct Case {
    const char* name;
    Vector3 from, to, axis;
    float want;
  };
  // Inputs need not have unit length. Turning from y at 90 degrees to (3, 3, 0) at 45 is clockwise
  // about +z, hence -45; a zero vector has no direction and gives 0.
  const Case cases[] = {
      {"counter-clockwise quarter about +z", x, y, z, 90},
      {"clockwise quarter about +z", y, x, z, -90},
      {"the other axis flips the sign", x, y, Vector3{0, 0, -1}, -90},
      {"up to a point right of it", y, Vector3{3, 3, 0}, z, -45},
      {"same direction", x, Vector3{5, 0, 0}, z, 0},
      {"zero from", Vector3{0, 0, 0}, y, z, 0},
      {"zero to", x, Vector3{0, 0, 0}, z, 0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.want, 1e-3f) << c.name;
  // A half turn is the same either way round, so just the size is checked.
  EXPECT_NEAR(std::abs(Vector3::SignedAngle(x, Vector3{-1, 0, 0}, z)), 180.f, 1e-3f) << "opposite";
  // 1e-4 sideways is about 0.006 degrees short of 180, which needs the wider tolerance.
  EXPECT_NEAR(std::abs(Vector3::SignedAngle(y, Vector3{1e-4f, -1, 0}, z)), 180.f, 0.1f);
}

}  // namespace
