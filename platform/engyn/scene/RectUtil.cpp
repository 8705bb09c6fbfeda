#include "platform/engyn/scene/RectUtil.hpp"

#include "platform/engyn/core/Plane.hpp"
#include "platform/engyn/core/Ray.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

namespace Engyn {

bool RectUtil::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                  const Camera* camera, Vector2& localPoint) {
  Plane plane(rect.Rotation() * Vector3::back(), rect.Position());
  Vector3 hit;
  if (camera) {
    Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.f});
    float enter = 0.f;
    if (!plane.Raycast(ray, enter)) return false;
    hit = ray.GetPoint(enter);
  } else {
    // Along z both ways: an overlay has no eye point.
    Ray ray({screenPoint.x, screenPoint.y, 0.f}, Vector3::forward());
    float along = Vector3::Dot(ray.direction, plane.normal);
    if (along == 0.f) return false;
    hit = ray.GetPoint(-plane.GetDistanceToPoint(ray.origin) / along);
  }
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
