#include "game/events/ui/EventsUiTypes.hpp"

#include "game/events/ui/EventLaunchManager.hpp"
#include "game/events/ui/EventsButtonController.hpp"
#include "game/events/ui/GotItPopupController.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

void RegisterEventsUiTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterComponent<GotItPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<EventsButtonController>(registry, 0, "game");
  Engyn::RegisterComponent<EventLaunchManager>(registry, 0, "game");
}
