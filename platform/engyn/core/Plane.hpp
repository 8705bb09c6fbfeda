#pragma once
#include "platform/engyn/core/Mathf.hpp"
#include "platform/engyn/core/Ray.hpp"
#include "platform/engyn/core/Vector3.hpp"

namespace Engyn {

// The points p with dot(normal, p) + distance = 0; `normal` is a unit vector.
struct Plane {
  Vector3 normal = Vector3::up();
  float distance = 0.f;

  Plane() = default;
  Plane(const Vector3& inNormal, const Vector3& inPoint)
      : normal(inNormal.Normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
  Plane(const Vector3& inNormal, float d) : normal(inNormal.Normalized()), distance(d) {}

  float GetDistanceToPoint(const Vector3& p) const { return Vector3::Dot(normal, p) + distance; }

  // True when the ray meets the plane in front of its origin. `enter` is the distance along the
  // ray (negative behind the origin), or 0 when the ray runs parallel to the plane.
  bool Raycast(const Ray& ray, float& enter) const {
    float along = Vector3::Dot(ray.direction, normal);
    float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
    if (Mathf::Approximately(along, 0.f)) {
      enter = 0.f;
      return false;
    }
    enter = toPlane / along;
    return enter > 0.f;
  }
};

}  // namespace Engyn
