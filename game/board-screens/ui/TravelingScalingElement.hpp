#pragma once
#include "game/shell/ui/TravelingElementUIExtension.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"

// A flying element whose visual grows or shrinks over the travel from the size of where it
// comes from to the size of where it goes.
class TravelingScalingElement : public TravelingElementUIExtension {
  ENGYN_TYPE(TravelingScalingElement, (TravelingElementUIExtension))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_scalingVisual", _scalingVisual);
    v("_kStartVisualsSizeScale", _kStartVisualsSizeScale);
    v("_kEndVisualsSizeScale", _kEndVisualsSizeScale);
  }

  // The same rectangle at both ends.
  void SetupSizes(const Engyn::Ref<Engyn::RectTransform>& target) { SetupSizes(target, target); }
  // A missing end takes the other's size; an end of no width or height keeps that axis at scale 1.
  void SetupSizes(const Engyn::Ref<Engyn::RectTransform>& origin,
                  const Engyn::Ref<Engyn::RectTransform>& destination);

  Engyn::Vector2 StartVisualsSize() const { return _startVisualsSize; }
  Engyn::Vector2 EndVisualsSize() const { return _endVisualsSize; }
  Engyn::Vector3 EndScale() const { return _endScale; }

 protected:
  void OnTravelStart(float animTime) override;

  Engyn::Ref<Engyn::RectTransform> _scalingVisual;
  float _kStartVisualsSizeScale = 1.f;
  float _kEndVisualsSizeScale = 1.f;
  Engyn::Vector2 _startVisualsSize{};
  Engyn::Vector2 _endVisualsSize{};
  Engyn::Vector3 _endScale{1.f, 1.f, 1.f};
};
