/*
 * Enters the event system, input modules, raycasters, box collider and event trigger as component
 * classes of the engine module in the registry the caller passes. EventSystem is the one class
 * registered with an execution order of its own; the rest pass 0. BaseRaycaster goes in ahead of
 * GraphicRaycaster, which derives from it.
 */
#include "platform/engyn/events/EventsTypes.hpp"

#include "platform/engyn/events/BaseInputModule.hpp"
#include "platform/engyn/events/BoxCollider.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/events/EventTrigger.hpp"
#include "platform/engyn/events/GraphicRaycaster.hpp"
#include "platform/engyn/events/PhysicsRaycaster.hpp"
#include "platform/engyn/events/PointerInputModule.hpp"
#include "platform/engyn/events/StandaloneInputModule.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/ComponentKinds.hpp"

namespace Engyn {

void RegisterEventsTypes(TypeRegistry& r) {
  RegisterComponent<EventSystem>(r, EventSystem::ExecutionOrder, EngineModule);
  RegisterComponent<BaseInputModule>(r, 0, EngineModule);
  RegisterComponent<PointerInputModule>(r, 0, EngineModule);
  RegisterComponent<StandaloneInputModule>(r, 0, EngineModule);
  RegisterComponent<BaseRaycaster>(r, 0, EngineModule);
  RegisterComponent<GraphicRaycaster>(r, 0, EngineModule);
  RegisterComponent<PhysicsRaycaster>(r, 0, EngineModule);
  RegisterComponent<BoxCollider>(r, 0, EngineModule);
  RegisterComponent<EventTrigger>(r, 0, EngineModule);
}

}  // namespace Engyn
