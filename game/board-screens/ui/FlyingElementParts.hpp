#pragma once
#include "game/board/ui/Tile.hpp"
#include "game/shell/ui/TravelingElementUIExtension.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// What the board's flying kinds share: the label container growing in, the tile's label
// copied, and the arrival effect on the tile.
namespace FlyingElementParts {

constexpr float kEffectLifeTime = 1.f;

// The container from nothing to full size over the appear time, as part of the element's flight.
void GrowIn(TravelingElementUIExtension& element, const Engyn::Ref<Engyn::RectTransform>& container,
            float time);
// A copy of the tile's letter label in the container, of the given size (the label's own when
// none is given).
Engyn::Ref<Engyn::TextLabel> CopyLabel(const Tile& tile, const Engyn::Ref<Engyn::RectTransform>& container);
Engyn::Ref<Engyn::TextLabel> CopyLabel(const Tile& tile, const Engyn::Ref<Engyn::RectTransform>& container,
                                       Engyn::Vector2 size);
// The effect in the tile's effect container for a second, where the element is now.
void SpawnOnTile(const TravelingElementUIExtension& element, const Engyn::Ref<Engyn::Transform>& effect,
                 const Tile& tile);
// The rectangle of the tile's label (none without one).
Engyn::Ref<Engyn::RectTransform> LabelRect(const Tile& tile);
void Hide(const Engyn::Ref<Engyn::RectTransform>& container);

}  // namespace FlyingElementParts
