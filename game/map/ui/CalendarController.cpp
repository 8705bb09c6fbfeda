/*
 * Loads the template as a scene object first, because the controller is a component found on it.
 */
#include "game/map/ui/CalendarController.hpp"

#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

Engyn::Ref<CalendarController> CalendarController::LoadPrefab() {
  Engyn::Ref<Engyn::SceneObject> prefab = Engyn::Resources::Load<Engyn::SceneObject>(kTemplateName);
  return prefab ? prefab->GetComponent<CalendarController>() : Engyn::Ref<CalendarController>();
}
