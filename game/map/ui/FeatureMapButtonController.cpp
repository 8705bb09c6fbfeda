#include "game/map/ui/FeatureMapButtonController.hpp"

#include "game/map/IFeatureIconComponent.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

Engyn::Ref<FeatureMapButtonController> FeatureMapButtonController::LoadPrefab() {
  Engyn::Ref<Engyn::SceneObject> prefab = Engyn::Resources::Load<Engyn::SceneObject>(kTemplateName);
  return prefab ? prefab->GetComponent<FeatureMapButtonController>()
                : Engyn::Ref<FeatureMapButtonController>();
}

void FeatureMapButtonController::Init(std::shared_ptr<IFeatureIconComponent> iconComponent) {
  _iconComponent = std::move(iconComponent);
  _stateChanged = {};
  if (!_iconComponent) return;
  _state = _iconComponent->State();
  Engyn::Ref<FeatureMapButtonController> self(this);
  _stateChanged = _iconComponent->UpdateState.Subscribe([self](FeatureIconState state) {
    if (self) self->UpdateState(state);
  });
}
