/*
 * Draws a value as a bar fill that runs linearly between milestone marks. Init stores the
 * milestones and turns the marks into fills, and Show interpolates between those fills, so Init
 * has to come before a value can be placed. SetValue draws at once, while SetValueAnimated starts
 * a routine that calls Show frame by frame. Both keep that routine in one handle, through which
 * SetValue stops an animation still running.
 */
#include "game/shell/ui/MilestoneProgressBar.hpp"

#include <algorithm>

#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "game/shell/ui/ProgressBar.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"

void MilestoneProgressBar::Init(int32_t currentValue, std::vector<int32_t> milestones,
                                const std::vector<Engyn::Ref<Engyn::Transform>>& milestoneVisualsPositions) {
  std::vector<float> positions;
  // A missing mark still takes a slot, at 0, so the marks after it stay paired with their
  // milestones.
  for (const auto& mark : milestoneVisualsPositions)
    positions.push_back(mark ? mark->LocalPosition().x : 0.f);
  Init(currentValue, std::move(milestones), positions);
}

void MilestoneProgressBar::Init(int32_t currentValue, std::vector<int32_t> milestones,
                                const std::vector<float>& markPositions) {
  _milestones = std::move(milestones);
  _milestoneFills.clear();
  const float width = _container ? _container->GetRect().width : 0.f;
  const float pivot = _container ? _container->Pivot().x : 0.5f;
  // Marks beyond the last milestone are ignored; too few marks leave the list short, which Usable
  // rejects. A container without width gives fills of 0 instead of a division by zero.
  for (size_t i = 0; i < markPositions.size() && i < _milestones.size(); ++i)
    _milestoneFills.push_back(
        width > 0.f ? std::clamp((width - pivot * width + markPositions[i]) / width, 0.f, 1.f) : 0.f);
  SetValue(currentValue);
  if (_progressBarText) _progressBarText->GetSceneObject().SetActive(_showText);
}

bool MilestoneProgressBar::Usable() const {
  return !_milestones.empty() && _milestoneFills.size() >= _milestones.size();
}

void MilestoneProgressBar::Show(float value) {
  if (!Usable()) {
    // Nothing to place the value on: an empty bar, said once.
    if (!_loggedMissingMarks) {
      _loggedMissingMarks = true;
      Lanternfold::Base::Log::e(MissingMarksText);
    }
    _currentValue = value;
    if (_progressBar) _progressBar->SetValue(0.f);
    return;
  }
  // The search below relies on ascending milestones.
  const float v = std::min(value, static_cast<float>(_milestones.back()));
  // The segment holding the value: up to the first milestone from (0, 0), else (m[i], m[i+1]].
  size_t upper = 0;
  while (upper + 1 < _milestones.size() && v > static_cast<float>(_milestones[upper])) ++upper;
  const float a = upper == 0 ? 0.f : static_cast<float>(_milestones[upper - 1]);
  const float fa = upper == 0 ? 0.f : _milestoneFills[upper - 1];
  const float b = static_cast<float>(_milestones[upper]);
  const float fb = _milestoneFills[upper];
  _previousMilestoneValue = upper == 0 ? 0 : _milestones[upper - 1];
  _nextMilestoneValue = _milestones[upper];
  _currentValue = v;
  // With milestones 10 and 30 at fills 0.25 and 0.75, a value of 20 gives 0.25 + 0.5 * 10 / 20 =
  // 0.5. A first milestone of 0 makes a segment without length, so its mark's fill is taken
  // instead of dividing by zero.
  const float fill = b > a ? fa + (fb - fa) * (v - a) / (b - a) : fb;
  if (_progressBar) _progressBar->SetValue(fill);
  if (_showText && _progressBarText)
    _progressBarText->SetText(Lanternfold::Utils::Format(_barTextFormat, ProgressBarMath::RoundHalfEven(v),
                                                         static_cast<int64_t>(_milestones.back())));
}

void MilestoneProgressBar::SetValue(int32_t newValue) {
  if (_animation) {
    StopCoroutine(_animation);
    _animation = nullptr;
  }
  Show(static_cast<float>(newValue));
}

void MilestoneProgressBar::SetValueAnimated(int32_t newValue, std::function<void()> onAnimationFinish,
                                            float animationDuration) {
  if (newValue == ProgressBarMath::RoundHalfEven(_currentValue)) {
    if (onAnimationFinish) onAnimationFinish();
    return;
  }
  if (_animation) {
    StopCoroutine(_animation);
    _animation = nullptr;
  }
  const float target = std::min(static_cast<float>(newValue), static_cast<float>(MaxValue()));
  // No routine is started on an inactive or disabled bar: the target is shown at once and the
  // callback still runs.
  if (!GetSceneObject().ActiveInHierarchy() || !Enabled()) {
    Show(target);
    if (onAnimationFinish) onAnimationFinish();
    return;
  }
  _animation = StartCoroutine(Animate(target, animationDuration, std::move(onAnimationFinish)));
}

Engyn::Routine MilestoneProgressBar::Animate(float target, float duration,
                                             std::function<void()> onAnimationFinish) {
  float elapsed = 0.f;
  // Yielding first means the routine cannot end before SetValueAnimated has stored its handle.
  co_yield nullptr;
  while (true) {
    elapsed += Engyn::Time::unscaledDeltaTime();
    const float t = duration > 0.f ? elapsed / duration : 1.f;
    // Each step starts from the value last shown, so the steps compound: from 0 to 100, t = 0.1
    // gives 10, then t = 0.2 gives 28.
    Show(ProgressBarMath::Lerp(_currentValue, target, t));
    if (elapsed > duration) break;
    co_yield nullptr;
  }
  // Cleared before the callback, which may start another animation and store its handle here.
  _animation = nullptr;
  if (onAnimationFinish) onAnimationFinish();
}

void MilestoneProgressBar::OnDisable() {
  _animation = nullptr;
  Behaviour::OnDisable();
}

// A format that is refused leaves the former one in place; an accepted one appears with the next
// Show.
void MilestoneProgressBar::SetBarTextFormat(const std::string& newFormat) {
  if (!ProgressBarMath::IsTwoValueFormat(newFormat)) return;
  _barTextFormat = newFormat;
}
