#pragma once
#include "game/shell/ui/TravelingElementUIExtension.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// A found bonus word flying from the word preview to the bonus-words button, shrinking and
// fading on the way. It flies on its own pill, sized as the preview's, so it stays legible
// over light tiles and the dark board alike.
class TravelingBonusWord : public TravelingElementUIExtension {
  ENGYN_TYPE(TravelingBonusWord, (TravelingElementUIExtension))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_labelContainer", _labelContainer);
    v("_pill", _pill);
  }

  void Setup(const Engyn::Ref<Engyn::TextLabel>& wordLabel);
  const Engyn::Ref<Engyn::TextLabel>& WordLabel() const { return _wordLabel; }
  const Engyn::Ref<Engyn::RectTransform>& LabelContainer() const { return _labelContainer; }
  const Engyn::Ref<Engyn::Image>& Pill() const { return _pill; }

 protected:
  void OnTravelStart(float animTime) override;
  void OnTravelEnd() override;

 private:
  Engyn::Ref<Engyn::RectTransform> _labelContainer;
  Engyn::Ref<Engyn::Image> _pill;
  Engyn::Ref<Engyn::TextLabel> _wordLabel;
};
