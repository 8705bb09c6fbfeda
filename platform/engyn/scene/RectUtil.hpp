#pragma once
#include "platform/engyn/core/Ray.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/core/Vector3.hpp"

namespace Engyn {

class Camera;
class RectTransform;

// Screen points against UI rectangles. With a camera the screen point is the camera's ray;
// without one (an overlay canvas) it is the world point (x, y) seen along the z axis.
class RectUtil {
 public:
  // The point where the screen point meets the rectangle's plane, in the rectangle's local
  // space; false when it does not meet the plane.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                 const Camera* camera, Vector2& localPoint);
  // The same point in world space.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                 const Camera* camera, Vector3& worldPoint);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                           const Camera* camera = nullptr);
  // The camera's ray through the screen point; without a camera the line along z through
  // (x, y, 0).
  static Ray ScreenPointToRay(const Camera* camera, Vector2 screenPoint);
  // Without a camera the world point's x and y.
  static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world);
};

}  // namespace Engyn
