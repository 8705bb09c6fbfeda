/*
 * Casts a ray from a pointer position through the camera on the same scene object and appends one
 * RaycastResult per hit to a list the caller owns. Raycast gets its ray and reach from
 * ComputeRayAndDistance and its layers from FinalEventMask, and both look the camera up afresh
 * through EventCamera. Without a camera nothing is appended.
 */
#include "platform/engyn/events/PhysicsRaycaster.hpp"

#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Engyn {

Camera* PhysicsRaycaster::EventCamera() const {
  for (const auto& c : GetSceneObject().Components())
    if (auto* cam = dynamic_cast<Camera*>(c.get())) return cam;
  return nullptr;
}

int PhysicsRaycaster::Depth() const {
  Camera* cam = EventCamera();
  return cam ? static_cast<int>(cam->Depth()) : -1;
}

int PhysicsRaycaster::FinalEventMask() const {
  Camera* cam = EventCamera();
  // The default event mask of -1 has all bits set and leaves the culling mask unchanged; culling
  // 0b0111 with event mask 0b0101 gives 0b0101.
  return cam ? cam->CullingMask() & _eventMask : _eventMask;
}

bool PhysicsRaycaster::ComputeRayAndDistance(const PointerEventData& eventData, Ray& ray,
                                             float& distance) const {
  Camera* cam = EventCamera();
  if (!cam) return false;
  ray = cam->ScreenPointToRay(Vector3{eventData.position.x, eventData.position.y, 0.f});
  distance = cam->FarClipPlane() - cam->NearClipPlane();
  return true;
}

void PhysicsRaycaster::Raycast(const PointerEventData& eventData,
                               std::vector<RaycastResult>& resultAppendList) {
  Ray ray;
  float distance = 0.f;
  if (!ComputeRayAndDistance(eventData, ray, distance)) return;
  Physics::RaycastAll(ray, distance, FinalEventMask(), _hits);
  for (const RaycastHit& h : _hits) {
    RaycastResult r;
    r.gameObject = Ref<SceneObject>(&h.collider->GetSceneObject());
    r.module = Ref<BaseRaycaster>(this);
    r.distance = h.distance;
    r.worldPosition = h.point;
    r.worldNormal = h.normal;
    r.screenPosition = eventData.position;
    // The index counts results already in the list, so it continues across raycasters that share
    // it.
    r.index = static_cast<float>(resultAppendList.size());
    resultAppendList.push_back(std::move(r));
  }
  _hits.clear();
}

}  // namespace Engyn
