/*
 * Plays a prepared list of eased moves on a slider. The constructor builds the list from the final
 * position backwards, and Advance takes points from its back, so the last one added plays first.
 */
#include "game/multiplayer/ui/SliderHandler.hpp"

#include "framework/utils/RandomUtils.hpp"
#include "platform/engyn/core/Easing.hpp"
#include "platform/engyn/scene/Time.hpp"

using Lanternfold::Utils::RandomUtils;

float SliderHandler::ControlPoint::CurrentPosition() const {
  return Engyn::Easing::QuadEaseInOut(Time, StartPosition, EndPosition - StartPosition, Duration);
}

SliderHandler::SliderHandler(float finalPosition, Engyn::Ref<Engyn::Slider> slider)
    : _slider(std::move(slider)) {
  SetSliderValue(0.5f);
  const int n =
      RandomUtils::Range(_kControlPointCountMin, _kControlPointCountMin + _kControlPointCountLength);
  // For a final 0.6 and three moves, the drawn starts might be 0.42, 0.57 and 0.44. Once the last
  // is replaced by 0.5, the bar holds for 1 s, then goes 0.5 to 0.57, 0.57 to 0.42 and 0.42 to
  // 0.6, at 0.5 s each.
  float p = finalPosition;
  for (int i = 0; i < n; ++i) {
    const float q = ComputeNextControlPointPosition(p);
    _controlPoints.push_back({_kAnimationDuration / static_cast<float>(n), q, p, 0.f});
    p = q;
  }
  // The first move played must start where the hold leaves the bar.
  _controlPoints.back().StartPosition = 0.5f;
  _controlPoints.push_back({_kPauseDuration, 0.5f, 0.5f, 0.f});
}

float SliderHandler::ComputeNextControlPointPosition(float position) {
  // Mirrored about the middle, so consecutive positions alternate sides.
  return position >= 0.5f ? RandomUtils::Range(_kAnimationMinPosition, _kAnimationMaxPosition)
                          : RandomUtils::Range(1.f - _kAnimationMaxPosition, 1.f - _kAnimationMinPosition);
}

void SliderHandler::Update() {
  Advance(Engyn::Time::deltaTime());
}

void SliderHandler::Advance(float dt) {
  while (!_controlPoints.empty()) {
    ControlPoint& point = _controlPoints.back();
    point.Time += dt;
    if (point.Time < point.Duration) {
      SetSliderValue(point.CurrentPosition());
      return;
    }
    SetSliderValue(point.EndPosition);
    // Taken before pop_back, which ends the life of `point`. A first step of 1.2 s finishes the
    // hold and passes 0.2 s to the next move.
    dt = point.Time - point.Duration;
    _controlPoints.pop_back();
    // The list is already empty when the event is raised, so later calls skip the loop and do not
    // raise it again.
    if (_controlPoints.empty()) OnEndAction.Raise();
  }
}

void SliderHandler::SetSliderValue(float value) {
  if (_slider) _slider->SetValue(value);
}
