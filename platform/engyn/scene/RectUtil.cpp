#include "platform/engyn/scene/RectUtil.hpp"

#include <cmath>

#include "platform/engyn/core/Plane.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

namespace Engyn {

Ray RectUtil::ScreenPointToRay(const Camera* camera, Vector2 screenPoint) {
  if (camera) return camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.f});
  return Ray({screenPoint.x, screenPoint.y, 0.f}, Vector3::forward());
}

bool RectUtil::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                  const Camera* camera, Vector3& worldPoint) {
  Plane plane(rect.Rotation() * Vector3::back(), rect.Position());
  Ray ray = ScreenPointToRay(camera, screenPoint);
  // Both are unit vectors: below this the ray runs along the plane (up to rotation noise).
  float along = Vector3::Dot(ray.direction, plane.normal);
  if (std::fabs(along) < 1e-6f) return false;
  float enter = -plane.GetDistanceToPoint(ray.origin) / along;
  // A camera sees only what lies in front of it; an overlay has no eye point and looks both ways.
  if (camera && !(enter > 0.f)) return false;
  worldPoint = ray.GetPoint(enter);
  return true;
}

bool RectUtil::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                  const Camera* camera, Vector2& localPoint) {
  Vector3 hit;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, hit)) return false;
  localPoint = Vector2(rect.InverseTransformPoint(hit));
  return true;
}

bool RectUtil::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                            const Camera* camera) {
  Vector2 local;
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
         rect.GetRect().Contains(local);
}

Vector2 RectUtil::WorldToScreenPoint(const Camera* camera, const Vector3& world) {
  return camera ? Vector2(camera->WorldToScreenPoint(world)) : Vector2(world);
}

}  // namespace Engyn
