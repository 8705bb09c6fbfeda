#pragma once
#include <string>

#include "platform/engyn/anim/TrackKinds.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/AnimationCurve.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace Fernhaven::TimelineExtensions {

// Counts from the start to the end value in the text label bound to its track, weighted by the
// curve at the clip's progress: the label shows the format with "{0}" replaced by the whole
// number, and the update action runs once per change of the shown text.
class InkwellBehaviour : public Engyn::TrackBehaviour {
 public:
  template <class V>
  void Fields(V& v) {
    v("_startValue", _startValue);
    v("_endValue", _endValue);
    v("_format", _format);
    v("_curve", _curve);
  }

  void SetData(double start, double end, std::string format, Engyn::Action<> onUpdate);
  void ProcessFrame(const Engyn::Ref<Engyn::SceneObject>& boundObject, double localTime,
                    double duration) override;

  double StartValue() const { return _startValue; }
  double EndValue() const { return _endValue; }
  const std::string& Format() const { return _format; }
  Engyn::AnimationCurve& Curve() { return _curve; }

 private:
  double _startValue = 0.0;
  double _endValue = 0.0;
  std::string _format = "{0}";
  Engyn::Action<> _onUpdate;
  Engyn::AnimationCurve _curve = Engyn::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
  Engyn::WeakRef<Engyn::TextLabel> _text;
};

}  // namespace Fernhaven::TimelineExtensions
