#include "framework/input/EngynCopyExecuteEvents.hpp"

#include "framework/ui-utils/IRestrictEventHandler.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::EventSystems {

const Engyn::EventExecutor& EngynCopyExecuteEvents::Executor() {
  static constexpr Engyn::EventExecutor executor(&Restricts);
  return executor;
}

bool EngynCopyExecuteEvents::Restricts(const Engyn::SceneObject& object, const Engyn::TypeInfo& handlerKind) {
  // The first restricting component answers, enabled or not. Every delivery asks this of each
  // object it walks, so the cast goes through the class's remembered offsets.
  for (const auto& c : object.Components())
    if (auto* r = Engyn::ComponentAs<Utils::IRestrictEventHandler>(*c)) return r->RestrictsEvent(handlerKind);
  return false;
}

void EngynCopyExecuteEvents::EndScroll(IEndScrollHandler& handler, Engyn::BaseEventData& eventData) {
  handler.OnEndScroll(ValidateEventData<Engyn::PointerEventData>(eventData));
}

}  // namespace Lanternfold::EventSystems
