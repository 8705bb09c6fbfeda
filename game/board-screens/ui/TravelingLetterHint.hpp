#pragma once
#include "game/board-screens/ui/TravelingScalingElement.hpp"
#include "game/board/ui/Tile.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"

// A hinted letter flying from where the hint came from (a power-up button, an item's icon) to its
// tile, growing or shrinking to the tile's letter.
class TravelingLetterHint : public TravelingScalingElement {
  ENGYN_TYPE(TravelingLetterHint, (TravelingScalingElement))
 public:
  static constexpr const char* PlacedSound = "sfx_hint_letter_placed";
  static constexpr float kBackgroundScale = 1.1f;
  static constexpr float kCustomTextureFactor = 0.5f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_arrivalEffect", _arrivalEffect);
    v("_labelContainer", _labelContainer);
    v("_letterBackground", _letterBackground);
  }

  void Setup(const Engyn::Ref<Tile>& tile, const Engyn::Ref<Engyn::RectTransform>& origin);
  const Engyn::Ref<Engyn::RectTransform>& LabelContainer() const { return _labelContainer; }
  const Engyn::Ref<Engyn::RectTransform>& LetterBackground() const { return _letterBackground; }

 protected:
  void OnAppearStart(float animTime) override;
  void OnTravelEnd() override;

 private:
  Engyn::Ref<Engyn::Transform> _arrivalEffect;
  Engyn::Ref<Engyn::RectTransform> _labelContainer;
  Engyn::Ref<Engyn::RectTransform> _letterBackground;
  Engyn::Ref<Tile> _tile;
};
