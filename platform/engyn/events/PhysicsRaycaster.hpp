#pragma once
#include <vector>

#include "platform/engyn/core/Ray.hpp"
#include "platform/engyn/events/BaseRaycaster.hpp"
#include "platform/engyn/events/BoxCollider.hpp"

namespace Engyn {

// Hits the boxes seen by the camera on its object, on the layers of both the camera's culling
// mask and its event mask, nearest first. Subclasses may replace the cast.
class PhysicsRaycaster : public BaseRaycaster {
  ENGYN_TYPE(PhysicsRaycaster, (BaseRaycaster))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("eventMask", _eventMask);
  }

  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
  Camera* EventCamera() const override;
  // The camera's depth (none: -1).
  virtual int Depth() const;

  int EventMask() const { return _eventMask; }
  void SetEventMask(int mask) { _eventMask = mask; }
  // The camera's culling mask and the event mask together; the event mask alone without a camera.
  int FinalEventMask() const;

 protected:
  // The camera's ray through the pointer and how far it reaches (far minus near clip); false
  // without a camera.
  bool ComputeRayAndDistance(const PointerEventData& eventData, Ray& ray, float& distance) const;

 private:
  int _eventMask = -1;
  std::vector<RaycastHit> _hits;
};

}  // namespace Engyn
