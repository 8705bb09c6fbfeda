#pragma once
#include "game/board/ui/Tile.hpp"
#include "game/shell/ui/TravelingElementUIExtension.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"

// A letter of a found word flying from the word preview to its tile.
class TravelingLetterNormal : public TravelingElementUIExtension {
  ENGYN_TYPE(TravelingLetterNormal, (TravelingElementUIExtension))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_arrivalEffect", _arrivalEffect);
    v("_labelContainer", _labelContainer);
  }

  // Nothing for no tile.
  void Setup(const Engyn::Ref<Tile>& tile);
  const Engyn::Ref<Engyn::RectTransform>& LabelContainer() const { return _labelContainer; }

 protected:
  void OnAppearStart(float animTime) override;
  void OnTravelEnd() override;

 private:
  Engyn::Ref<Engyn::Transform> _arrivalEffect;
  Engyn::Ref<Engyn::RectTransform> _labelContainer;
  Engyn::Ref<Tile> _tile;
};
