#include "game/features/WrennaCollectibleModel.hpp"

#include "game/board-screens/IFeatureCollectibleController.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

Engyn::Ref<IFeatureCollectibleController> WrennaCollectibleModel::AddFeatureBehavior(
    Engyn::SceneObject& object) {
  // Found by name: the behaviour is a scene component, on the screens' side of the game.
  const Engyn::TypeInfo* type = Engyn::TypeRegistry::Find(kBehaviourTypeName);
  if (!type) return {};
  Engyn::Ref<Engyn::Component> component = object.AddComponent(*type);
  return Engyn::Ref<IFeatureCollectibleController>(
      dynamic_cast<IFeatureCollectibleController*>(component.Get()));
}
