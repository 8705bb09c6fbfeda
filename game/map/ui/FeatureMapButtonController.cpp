#include "game/map/ui/FeatureMapButtonController.hpp"

#include "game/map/IFeatureIconComponent.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

Engyn::Ref<FeatureMapButtonController> FeatureMapButtonController::LoadPrefab() {
  Engyn::Ref<Engyn::SceneObject> prefab = Engyn::Resources::Load<Engyn::SceneObject>(kTemplateName);
  return prefab ? prefab->GetComponent<FeatureMapButtonController>()
                : Engyn::Ref<FeatureMapButtonController>();
}
