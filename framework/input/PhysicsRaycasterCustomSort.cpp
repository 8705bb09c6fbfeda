/*
 * Casts a pointer's ray into the physics scene and appends at most one result, the hit that comes
 * first under the chosen sort type. Raycast fills a reused hit buffer, sorts it with the
 * comparison that GetComparer picks, and builds the result from the front. The comparisons share
 * one sign convention and read priorities or distances through small helpers.
 */
#include "framework/input/PhysicsRaycasterCustomSort.hpp"

#include <algorithm>
#include <cmath>

#include "framework/input/ITouchPrioritizable.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Lanternfold::EventSystems {

using Engyn::RaycastHit;

// The pointer parameter is never read; its type alone selects this overload. The numbers have to
// match the values of SortType.
std::span<const Engyn::EnumName> EngynEnumNames(PhysicsRaycasterCustomSort::SortType*) {
  // Static, because the returned span points into the array after the function has ended.
  static const Engyn::EnumName names[] = {{"Priority", 0}, {"DistanceToCenter", 1}, {"Distance", 2}};
  return names;
}

namespace {

// Ascending, with NaN after every number and equal to another NaN, so that std::sort gets a
// strict weak ordering whatever the values.
int CompareAscending(float lhs, float rhs) {
  const bool lnan = std::isnan(lhs), rnan = std::isnan(rhs);
  // For example NaN against 3 gives 1, 3 against NaN gives -1, and two NaNs give 0.
  if (lnan || rnan) return lnan == rnan ? 0 : (lnan ? 1 : -1);
  if (lhs < rhs) return -1;
  if (rhs < lhs) return 1;
  return 0;
}

}  // namespace

void PhysicsRaycasterCustomSort::Raycast(const Engyn::PointerEventData& eventData,
                                         std::vector<Engyn::RaycastResult>& resultAppendList) {
  Engyn::Ray ray;
  float maxDistance = 0.f;
  if (!ComputeRayAndDistance(eventData, ray, maxDistance)) return;
  // Stored before sorting, because RaycastDistance measures against this member while the hits are
  // being compared.
  _ray = ray;
  Engyn::Physics::RaycastAll(_ray, maxDistance, FinalEventMask(), _hits);
  if (_hits.size() >= 2) {
    const Comparison compare = GetComparer();
    std::sort(_hits.begin(), _hits.end(),
              [&compare](const RaycastHit& a, const RaycastHit& b) { return compare(a, b) < 0; });
  }
  if (_hits.empty()) return;
  const RaycastHit& hit = _hits.front();
  Engyn::RaycastResult r;
  r.gameObject = Engyn::Ref<Engyn::SceneObject>(&hit.collider->GetSceneObject());
  r.module = Engyn::Ref<Engyn::BaseRaycaster>(this);
  r.distance = hit.distance;
  // The position the result is about to take: 0 in an empty list, 2 when other raycasters have
  // already added two.
  r.index = static_cast<float>(resultAppendList.size());
  r.worldPosition = hit.point;
  r.worldNormal = hit.normal;
  r.screenPosition = eventData.position;
  resultAppendList.push_back(std::move(r));
  // Cleared last, since hit refers to an element of this buffer until the result is filled.
  _hits.clear();
}

// The returned function holds a plain pointer to this raycaster, so it must not outlive it, and it
// uses the ray stored at the time of each comparison.
PhysicsRaycasterCustomSort::Comparison PhysicsRaycasterCustomSort::GetComparer() const {
  switch (_sortType) {
    case SortType::DistanceToCenter:
      return [this](const RaycastHit& a, const RaycastHit& b) {
        return RaycastHitDistanceToCenterComparer(a, b);
      };
    case SortType::Priority:
      return [this](const RaycastHit& a, const RaycastHit& b) { return RaycastHitPriorityComparer(a, b); };
    // Takes Distance and also a stored number that names no sort type.
    default:
      return [this](const RaycastHit& a, const RaycastHit& b) { return RaycastHitDistanceComparer(a, b); };
  }
}

// Because -1 stands for no priority, an object with priority 0 goes ahead of one without the
// component, and one with -5 goes behind it.
int PhysicsRaycasterCustomSort::RaycastPriority(const RaycastHit& raycastHit) const {
  if (!raycastHit.collider) return -1;
  Engyn::Ref<ITouchPrioritizable> p =
      raycastHit.collider->GetSceneObject().GetComponent<ITouchPrioritizable>();
  return p ? p->TouchPriority() : -1;
}

float PhysicsRaycasterCustomSort::RaycastDistance(const RaycastHit& raycastHit) const {
  const Engyn::Vector3 position = raycastHit.collider->GetSceneObject().GetTransform().Position();
  // The length of the cross product is the perpendicular distance when the direction has length 1.
  // From origin (0,0,0) along (0,0,1), an object at (3,4,10) gives (-4,3,0), which is 5 whatever
  // its depth.
  return Engyn::Vector3::Cross(_ray.direction, position - _ray.origin).Magnitude();
}

int PhysicsRaycasterCustomSort::RaycastHitPriorityComparer(const RaycastHit& lhs,
                                                           const RaycastHit& rhs) const {
  // Compared, never subtracted: the difference of two 32-bit priorities can overflow.
  const int l = RaycastPriority(lhs), r = RaycastPriority(rhs);
  // The signs are the reverse of an ascending order, so that the higher priority goes first: 5
  // against 2 gives -1.
  if (r < l) return -1;
  if (l < r) return 1;
  return 0;
}

int PhysicsRaycasterCustomSort::RaycastHitDistanceToCenterComparer(const RaycastHit& lhs,
                                                                   const RaycastHit& rhs) const {
  return CompareAscending(RaycastDistance(lhs), RaycastDistance(rhs));
}

int PhysicsRaycasterCustomSort::RaycastHitDistanceComparer(const RaycastHit& lhs,
                                                           const RaycastHit& rhs) const {
  return CompareAscending(lhs.distance, rhs.distance);
}

}  // namespace Lanternfold::EventSystems
