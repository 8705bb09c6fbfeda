/*
 * Gives the flying board elements their shared steps: growing the label container, copying a
 * tile's label into it, and leaving an effect on arrival. The functions keep no state, and missing
 * parts make them do nothing or return an empty reference.
 */
#include "game/board-screens/ui/FlyingElementParts.hpp"

#include "game/shell/ui/TransformExtension.hpp"
#include "game/shell/ui/TransformFxExtension.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"

namespace FlyingElementParts {

void GrowIn(TravelingElementUIExtension& element, const Engyn::Ref<Engyn::RectTransform>& container,
            float time) {
  if (!container) return;
  // Set to zero before the tween is made, so that it grows from nothing to 1. Its target is the
  // element's transform, not the container's.
  container->SetLocalScale(Engyn::Vector3::zero());
  Engyn::tween::LocalScale(*container, 1.f, time)->SetTarget(&element.GetTransform());
}

Engyn::Ref<Engyn::RectTransform> LabelRect(const Tile& tile) {
  const auto& label = tile.Label();
  return label ? label->GetComponent<Engyn::RectTransform>() : Engyn::Ref<Engyn::RectTransform>();
}

Engyn::Ref<Engyn::TextLabel> CopyLabel(const Tile& tile, const Engyn::Ref<Engyn::RectTransform>& container) {
  auto rect = LabelRect(tile);
  // A label without a rectangle gives a default size here; a tile without a label is caught in the
  // overload below.
  return CopyLabel(tile, container, rect ? TransformExtension::Size(*rect) : Engyn::Vector2{});
}

Engyn::Ref<Engyn::TextLabel> CopyLabel(const Tile& tile, const Engyn::Ref<Engyn::RectTransform>& container,
                                       Engyn::Vector2 size) {
  if (!container || !tile.Label()) return {};
  auto copy = TransformExtension::InstantiateElement(container.Get(), tile.Label());
  if (!copy) return {};
  if (auto rect = copy->GetComponent<Engyn::RectTransform>()) TransformExtension::SetSize(*rect, size);
  return copy;
}

void SpawnOnTile(const TravelingElementUIExtension& element, const Engyn::Ref<Engyn::Transform>& effect,
                 const Tile& tile) {
  const auto& parent = tile.FxContainer();
  if (!effect || !parent) return;
  // Parented to the tile but moved to the element's position, so it appears where the flight has
  // got to.
  if (auto fx = TransformFxExtension::InstantiateFx(*parent, effect, kEffectLifeTime))
    fx->SetPosition(element.GetTransform().Position());
}

void Hide(const Engyn::Ref<Engyn::RectTransform>& container) {
  if (container) container->GetSceneObject().SetActive(false);
}

}  // namespace FlyingElementParts
