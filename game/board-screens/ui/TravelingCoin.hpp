#pragma once
#include "game/shell/ui/TravelingElementUIExtension.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/TrailRenderer.hpp"

// A resource icon flying to its top-bar counter: says when it starts to arrive and when it is
// done.
class TravelingCoin : public TravelingElementUIExtension {
  ENGYN_TYPE(TravelingCoin, (TravelingElementUIExtension))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_traiLine", _traiLine);
    v("_visualContainer", _visualContainer);
  }

 protected:
  void SetupImplementation(const Engyn::Ref<Engyn::RectTransform>& visualReference) override;
  void OnTravelEnd() override;
  void OnArrivalStart(float animTime) override;
  void OnArrivalEnd() override;

 private:
  Engyn::Ref<Engyn::TrailRenderer> _traiLine;
  Engyn::Ref<Engyn::RectTransform> _visualContainer;
};
