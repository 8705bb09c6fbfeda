/*
 * Tells whether a scene object refuses events at the moment, and registers this module's component
 * and interface with the type registry.
 */
#include "framework/gui/EngynCopyExecuteEvents.hpp"

#include "framework/gui/BasicProgressBarController.hpp"
#include "framework/gui/IRestrictEventHandler.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::GUIControl {

bool EngynCopyExecuteEvents::IsEventRestricted(const Engyn::SceneObject& object) {
  // Looked up on each call, so a changed answer takes effect at once; an object without a handler
  // is not restricted.
  auto handler = object.GetComponent<IRestrictEventHandler>();
  return handler && handler->RestrictsEvent();
}

void RegisterGuiStandInTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterComponent<BasicProgressBarController>(registry, 0, "orlath");
  Engyn::RegisterInterface<IRestrictEventHandler>(registry);
}

}  // namespace Lanternfold::GUIControl
