/*
 * Declares the rising "+1" with its timing and parts. One call to Setup is enough: it fills the
 * label and icon and starts the animation, which also ends the object's life.
 */
#pragma once
#include "game/board-screens/ui/TravelingScalingElement.hpp"
#include "game/board/ui/Tile.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// A feature item collected on its tile: a "+1" with the item's icon rises in place, fades and goes.
class TravelingFeatureCollectible : public TravelingScalingElement {
  ENGYN_TYPE(TravelingFeatureCollectible, (TravelingScalingElement))
 public:
  static constexpr const char* MoveUpId = "TravelingFeatureCollectible:MoveUp";
  // Added to the local y position, so the distance on screen follows the parent's scale.
  static constexpr float kRise = 20.f;
  // The rise and the fade run one after the other, so the element's lifetime is the sum of both
  // times.
  static constexpr float kRiseTime = 0.75f;
  static constexpr float kFadeTime = 0.5f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_collectEffect", _collectEffect);
    v("_visualContainer", _visualContainer);
    v("_iconContainer", _iconContainer);
    v("_label", _label);
  }

  void Setup(const Engyn::Ref<Engyn::RectTransform>& visuals, const Engyn::Ref<Tile>& tile);
  const Engyn::Ref<Engyn::TextLabel>& Label() const { return _label; }
  const Engyn::Ref<Engyn::CanvasGroup>& VisualContainer() const { return _visualContainer; }
  const Engyn::Ref<Engyn::RectTransform>& IconContainer() const { return _iconContainer; }

 private:
  Engyn::Ref<Engyn::Transform> _collectEffect;
  // A canvas group, so one alpha tween fades the icon and label inside it together.
  Engyn::Ref<Engyn::CanvasGroup> _visualContainer;
  Engyn::Ref<Engyn::RectTransform> _iconContainer;
  Engyn::Ref<Engyn::TextLabel> _label;
  Engyn::Ref<Tile> _tile;
};
