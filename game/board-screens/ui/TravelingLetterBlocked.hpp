#pragma once
#include "game/board/ui/Tile.hpp"
#include "game/shell/ui/TravelingElementUIExtension.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// A letter refused by its tile: it flies there, turns red and falls off to one side, fading.
class TravelingLetterBlocked : public TravelingElementUIExtension {
  ENGYN_TYPE(TravelingLetterBlocked, (TravelingElementUIExtension))
 public:
  static constexpr float kFallTime = 0.4f;
  static constexpr float kFallDrop = 70.f;
  static constexpr float kFallTileWidths = 2.f;
  static constexpr float kFallControlRange = 0.25f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_arrivalEffect", _arrivalEffect);
    v("_labelCanvasGroup", _labelCanvasGroup);
    v("_labelContainer", _labelContainer);
  }

  void Setup(const Engyn::Ref<Tile>& tile, bool falling, bool left);
  bool Falling() const { return _falling; }
  const Engyn::Ref<Engyn::TextLabel>& NewLabel() const { return _newLabel; }
  const Engyn::Ref<Engyn::CanvasGroup>& LabelCanvasGroup() const { return _labelCanvasGroup; }
  // Where the fall ends for a tile: two tile widths aside and 70 below it.
  static Engyn::Vector3 FallDestination(const Tile& tile, bool left);

 protected:
  void OnAppearStart(float animTime) override;
  void OnTravelStart(float animTime) override;
  void OnTravelEnd() override;

 private:
  Engyn::Ref<Engyn::Transform> _arrivalEffect;
  bool _falling = false;
  Engyn::Ref<Engyn::CanvasGroup> _labelCanvasGroup;
  Engyn::Ref<Engyn::RectTransform> _labelContainer;
  bool _left = false;
  Engyn::Ref<Engyn::TextLabel> _newLabel;
  Engyn::Ref<Tile> _tile;
};
