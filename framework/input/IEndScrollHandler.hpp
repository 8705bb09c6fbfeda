#pragma once
#include "platform/engyn/events/EventHandlers.hpp"

namespace Lanternfold::EventSystems {

// Raised in the mouse pass after the one that scrolled.
class IEndScrollHandler : public virtual Engyn::IEventSystemHandler {
 public:
  virtual void OnEndScroll(Engyn::PointerEventData& eventData) = 0;
};

}  // namespace Lanternfold::EventSystems
