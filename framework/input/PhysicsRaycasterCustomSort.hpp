#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/engyn/core/Fields.hpp"
#include "platform/engyn/core/Ray.hpp"
#include "platform/engyn/events/PhysicsRaycaster.hpp"

namespace Lanternfold::EventSystems {

// A physics raycaster that reports only the first of its hits after ordering them by a chosen
// rule, so that objects behind it get no pointer events from this raycaster.
class PhysicsRaycasterCustomSort : public Engyn::PhysicsRaycaster {
  ENGYN_TYPE(PhysicsRaycasterCustomSort, (Engyn::PhysicsRaycaster))
 public:
  enum class SortType : int32_t { Priority = 0, DistanceToCenter = 1, Distance = 2 };
  // Negative when lhs goes first, zero when the two compare equal.
  using Comparison = std::function<int(const Engyn::RaycastHit&, const Engyn::RaycastHit&)>;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_sortType", _sortType);
  }

  void Raycast(const Engyn::PointerEventData& eventData,
               std::vector<Engyn::RaycastResult>& resultAppendList) override;

  Comparison GetComparer() const;
  // The first ITouchPrioritizable on the hit's object; -1 without one.
  int RaycastPriority(const Engyn::RaycastHit& raycastHit) const;
  // How far the hit object's origin lies from the ray of the cast in progress.
  float RaycastDistance(const Engyn::RaycastHit& raycastHit) const;

  int RaycastHitPriorityComparer(const Engyn::RaycastHit& lhs, const Engyn::RaycastHit& rhs) const;
  int RaycastHitDistanceToCenterComparer(const Engyn::RaycastHit& lhs, const Engyn::RaycastHit& rhs) const;
  int RaycastHitDistanceComparer(const Engyn::RaycastHit& lhs, const Engyn::RaycastHit& rhs) const;

  SortType GetSortType() const { return _sortType; }
  void SetSortType(SortType sortType) { _sortType = sortType; }
  const Engyn::Ray& LastRay() const { return _ray; }

 private:
  SortType _sortType = SortType::Priority;
  Engyn::Ray _ray;
  std::vector<Engyn::RaycastHit> _hits;  // reused from cast to cast
};
std::span<const Engyn::EnumName> EngynEnumNames(PhysicsRaycasterCustomSort::SortType*);

}  // namespace Lanternfold::EventSystems
