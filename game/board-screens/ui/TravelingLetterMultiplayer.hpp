#pragma once
#include "game/board-screens/ui/TravelingScalingElement.hpp"
#include "game/board/ui/Tile.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"

// A duel letter flying to its tile in the colour of the player who found it.
class TravelingLetterMultiplayer : public TravelingScalingElement {
  ENGYN_TYPE(TravelingLetterMultiplayer, (TravelingScalingElement))
 public:
  static constexpr float kBackgroundScale = 1.1f;
  // The opponent's index; every other index is the local player's.
  static constexpr int kOpponentIndex = 1;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_arrivalEffect", _arrivalEffect);
    v("_filled", _filled);
    v("_labelContainer", _labelContainer);
    v("_letterBackground", _letterBackground);
  }

  void Setup(const Engyn::Ref<Tile>& tile, int index);
  const Engyn::Ref<Engyn::Image>& Filled() const { return _filled; }
  const Engyn::Ref<Engyn::TextLabel>& CopiedLabel() const { return _copiedLabel; }

 protected:
  void OnAppearStart(float animTime) override;
  void OnTravelEnd() override;

 private:
  Engyn::Ref<Engyn::Transform> _arrivalEffect;
  Engyn::Ref<Engyn::Image> _filled;
  Engyn::Ref<Engyn::RectTransform> _labelContainer;
  Engyn::Ref<Engyn::RectTransform> _letterBackground;
  Engyn::Ref<Tile> _tile;
  Engyn::Ref<Engyn::TextLabel> _copiedLabel;
};
