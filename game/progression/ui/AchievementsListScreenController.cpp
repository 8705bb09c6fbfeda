#include "game/progression/ui/AchievementsListScreenController.hpp"

#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

Engyn::Ref<AchievementsListScreenController> AchievementsListScreenController::LoadPrefab() {
  Engyn::Ref<Engyn::SceneObject> prefab = Engyn::Resources::Load<Engyn::SceneObject>(kTemplateName);
  return prefab ? prefab->GetComponent<AchievementsListScreenController>()
                : Engyn::Ref<AchievementsListScreenController>();
}
