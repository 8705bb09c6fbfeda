#pragma once
#include <vector>

#include "platform/engyn/controls/Slider.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The result popup's tug-of-war bar: from the middle, a hold, a few swings across the middle,
// then the player's share of the points. The owner steps it once per frame.
class SliderHandler {
 public:
  struct ControlPoint {
    float Duration = 0.f;
    float StartPosition = 0.f;
    float EndPosition = 0.f;
    float Time = 0.f;
    bool IsFinished() const { return Duration <= Time; }
    float CurrentPosition() const;
  };

  static constexpr float _kPauseDuration = 1.0f;
  static constexpr float _kAnimationDuration = 1.5f;
  static constexpr float _kAnimationMinPosition = 0.40f;
  static constexpr float _kAnimationMaxPosition = 0.45f;
  // 3 or 4 moves (the upper end excluded).
  static constexpr int _kControlPointCountMin = 3;
  static constexpr int _kControlPointCountLength = 2;

  // Builds the whole animation; the slider shows 0.5 at once.
  SliderHandler(float finalPosition, Engyn::Ref<Engyn::Slider> slider);

  // Steps by the frame's game time.
  void Update();
  // Steps by `dt` seconds: a long step plays several points, the time left over goes on.
  void Advance(float dt);
  void SetSliderValue(float value);

  const std::vector<ControlPoint>& ControlPoints() const { return _controlPoints; }
  // Raised once, when the last point has played.
  Engyn::Event<> OnEndAction;

 private:
  static float ComputeNextControlPointPosition(float position);

  Engyn::Ref<Engyn::Slider> _slider;
  // Played from the back.
  std::vector<ControlPoint> _controlPoints;
};
