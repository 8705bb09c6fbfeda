/*
 * Finds an item's scene object by casting sideways from the interface to Engyn::Component, giving
 * an empty Ref when the cast fails.
 */
#include "game/board-screens/ICollectible.hpp"

#include "platform/engyn/scene/Component.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

Engyn::Ref<Engyn::SceneObject> ICollectible::CollectibleObject() const {
  const auto* component = dynamic_cast<const Engyn::Component*>(this);
  if (!component) return {};
  return Engyn::Ref<Engyn::SceneObject>(&component->GetSceneObject());
}
