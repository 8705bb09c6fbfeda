#pragma once
#include "framework/ui-utils/IRestrictEventHandler.hpp"
#include "platform/engyn/events/EventHandlers.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::Utils {

// Lets only one of the buttons that carry it be held at a time: while one holds the press,
// every other one withholds all events from itself.
class SingleButtonEventHandler : public Engyn::Behaviour,
                                 public IRestrictEventHandler,
                                 public Engyn::IPointerDownHandler,
                                 public Engyn::IPointerUpHandler {
  ENGYN_TYPE(SingleButtonEventHandler, (Engyn::Behaviour))
 public:
  // The holder of the press, shared by all instances of the running engine; a destroyed holder
  // reads as none.
  static Engyn::Ref<SingleButtonEventHandler>& currentHandler();

  void OnPointerDown(Engyn::PointerEventData& eventData) override;
  void OnPointerUp(Engyn::PointerEventData& eventData) override;
  void ReleaseCurrentHandler();
  using IRestrictEventHandler::RestrictsEvent;
  bool RestrictsEvent(const Engyn::TypeInfo& handlerKind) const override;

 protected:
  void OnDisable() override;
};

}  // namespace Lanternfold::Utils
