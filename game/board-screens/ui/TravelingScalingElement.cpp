/*
 * Turns the sizes of two rectangles into the scale the visual reaches by the end of its travel.
 * SetupSizes must run before travel starts, as OnTravelStart animates to the stored _endScale.
 */
#include "game/board-screens/ui/TravelingScalingElement.hpp"

#include "game/shell/ui/TransformExtension.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"

void TravelingScalingElement::SetupSizes(const Engyn::Ref<Engyn::RectTransform>& origin,
                                         const Engyn::Ref<Engyn::RectTransform>& destination) {
  Engyn::Ref<Engyn::RectTransform> from = origin ? origin : destination;
  Engyn::Ref<Engyn::RectTransform> to = destination ? destination : origin;
  // Null only when both ends are missing; the earlier sizes and scale then stay.
  if (!from) return;
  _startVisualsSize = TransformExtension::Size(*from) * _kStartVisualsSizeScale;
  _endVisualsSize = TransformExtension::Size(*to) * _kEndVisualsSizeScale;
  // A side of no length would make the scale infinite: that axis does not scale.
  auto ratio = [](float end, float start) { return start != 0.f && end != 0.f ? end / start : 1.f; };
  // A start of 80 x 80 and an end of 40 x 60 give 0.5 and 0.75. The z scale is left as it was.
  _endScale = {ratio(_endVisualsSize.x, _startVisualsSize.x), ratio(_endVisualsSize.y, _startVisualsSize.y),
               _endScale.z};
}

void TravelingScalingElement::OnTravelStart(float animTime) {
  if (!_scalingVisual) return;
  // The target is an absolute local scale, so the end size is exact only if the visual starts at
  // scale 1. InQuart puts most of the change late: halfway through the time, about 6% is done.
  Own(Engyn::tween::LocalScale(*_scalingVisual, _endScale, animTime))->SetEase(Engyn::Ease::InQuart);
}
