#pragma once
#include "platform/engyn/anim/TrackKinds.hpp"
#include "platform/engyn/core/AnimationCurve.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Fernhaven::TimelineExtensions {

// Moves the anchored position of the UI rectangle bound to its track from the start to the end value,
// weighted by the curve at the clip's progress. Anything else bound is left alone.
class RectTransformTweeningBehaviour : public Engyn::TrackBehaviour {
 public:
  template <class V>
  void Fields(V& v) {
    v("_startValue", _startValue);
    v("_endValue", _endValue);
    v("_curve", _curve);
  }

  void SetData(const Engyn::Vector2& start, const Engyn::Vector2& end);
  void ProcessFrame(const Engyn::Ref<Engyn::SceneObject>& boundObject, double localTime,
                    double duration) override;

  const Engyn::Vector2& StartValue() const { return _startValue; }
  const Engyn::Vector2& EndValue() const { return _endValue; }
  Engyn::AnimationCurve& Curve() { return _curve; }

 private:
  Engyn::Vector2 _startValue;
  Engyn::Vector2 _endValue;
  Engyn::AnimationCurve _curve = Engyn::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
  Engyn::WeakRef<Engyn::RectTransform> _rectTransform;
};

}  // namespace Fernhaven::TimelineExtensions
