/*
 * Sets the size of the bound UI rectangle for each timeline frame, blending between two stored
 * sizes by the curve's value.
 */
#include "game/shell/ui/RectTransformWidthTweeningBehaviour.hpp"

#include "game/shell/ui/TweenTrackProgress.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Fernhaven::TimelineExtensions {

void RectTransformWidthTweeningBehaviour::SetData(const Engyn::Vector2& start, const Engyn::Vector2& end) {
  _startValue = start;
  _endValue = end;
}

void RectTransformWidthTweeningBehaviour::ProcessFrame(const Engyn::Ref<Engyn::SceneObject>& boundObject,
                                                       double localTime, double duration) {
  Engyn::Ref<Engyn::RectTransform> rect =
      boundObject ? boundObject->GetComponent<Engyn::RectTransform>() : nullptr;
  _rectTransform = rect;
  if (!rect) return;
  // The weight is not clamped here, so a curve above 1 overshoots the end size. From (100, 40) to
  // (300, 40), k = 0.25 gives (150, 40).
  const float k = _curve.Evaluate(TweenProgress(localTime, duration));
  rect->SetSizeDelta(Engyn::Vector2(_startValue.x + (_endValue.x - _startValue.x) * k,
                                    _startValue.y + (_endValue.y - _startValue.y) * k));
}

}  // namespace Fernhaven::TimelineExtensions
