#pragma once
#include <climits>
#include <vector>

#include "platform/engyn/events/EventData.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

namespace Engyn {

class Camera;

// A source of raycast hits for the event system; counted while active and enabled.
class BaseRaycaster : public Behaviour {
  ENGYN_TYPE(BaseRaycaster, (Behaviour))
 public:
  // Appends this raycaster's hits at the pointer's position.
  virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) = 0;
  // The camera that sees its hits; none for screen overlays.
  virtual Camera* EventCamera() const = 0;
  // Higher goes first, before sorting layer and order (overlay canvases use their sorting order).
  virtual int SortOrderPriority() const { return INT_MIN; }
  virtual int RenderOrderPriority() const { return INT_MIN; }

  // The raycasters active and enabled, in the order they were enabled.
  static const std::vector<Ref<BaseRaycaster>>& All();

 protected:
  BaseRaycaster() = default;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engyn
