#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engyn/controls/Slider.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// A bar whose fill is piecewise linear between milestone marks placed anywhere along it. A value
// is shown in the segment that holds it, capped at the last milestone.
class MilestoneProgressBar : public Engyn::Behaviour {
  ENGYN_TYPE(MilestoneProgressBar, (Engyn::Behaviour))
 public:
  static constexpr const char* MissingMarksText =
      "A milestone progress bar needs at least one milestone and one mark per milestone";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_barTextFormat", _barTextFormat);
    v("_container", _container);
    v("_progressBar", _progressBar);
    v("_progressBarText", _progressBarText);
    v("_showText", _showText);
  }

  // The fills come from the marks' local x in the container (its width and pivot).
  void Init(int32_t currentValue, std::vector<int32_t> milestones,
            const std::vector<Engyn::Ref<Engyn::Transform>>& milestoneVisualsPositions);
  // The same from the marks' local x positions.
  void Init(int32_t currentValue, std::vector<int32_t> milestones, const std::vector<float>& markPositions);
  void SetValue(int32_t newValue);
  void SetValueAnimated(int32_t newValue, std::function<void()> onAnimationFinish = {},
                        float animationDuration = 1.f);
  void SetBarTextFormat(const std::string& newFormat);

  // The last milestone; 0 without milestones.
  int32_t MaxValue() const { return _milestones.empty() ? 0 : _milestones.back(); }
  float CurrentValue() const { return _currentValue; }
  const std::vector<float>& MilestoneFills() const { return _milestoneFills; }
  int32_t PreviousMilestoneValue() const { return _previousMilestoneValue; }
  int32_t NextMilestoneValue() const { return _nextMilestoneValue; }
  const Engyn::Ref<Engyn::Slider>& Slider() const { return _progressBar; }
  const Engyn::Ref<Engyn::TextLabel>& Text() const { return _progressBarText; }

 protected:
  void OnDisable() override;

 private:
  void Show(float value);
  bool Usable() const;
  Engyn::Routine Animate(float target, float duration, std::function<void()> onAnimationFinish);

  Engyn::Routine _animation;
  std::string _barTextFormat = "{0} / {1}";
  Engyn::Ref<Engyn::RectTransform> _container;
  Engyn::Ref<Engyn::Slider> _progressBar;
  Engyn::Ref<Engyn::TextLabel> _progressBarText;
  bool _showText = true;
  float _currentValue = 0.f;
  int32_t _nextMilestoneValue = 0;
  int32_t _previousMilestoneValue = 0;
  std::vector<int32_t> _milestones;
  std::vector<float> _milestoneFills;
  bool _loggedMissingMarks = false;
};
