#pragma once
#include "platform/engyn/core/Vector3.hpp"

namespace Engyn {

// A half-line from `origin` along a unit `direction`.
struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::forward();

  Ray() = default;
  Ray(const Vector3& origin_, const Vector3& direction_)
      : origin(origin_), direction(direction_.Normalized()) {}

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engyn
