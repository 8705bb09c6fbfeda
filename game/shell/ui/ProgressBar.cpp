/*
 * Keeps a capped value and draws it as a slider fill and an optional text. Init, SetValue and each
 * step of Animate go through the virtual UpdateValue, which caps CurrentValue first because both
 * the fill and the text are derived from it. _animation holds the running routine, which SetValue
 * and StartAnimation stop before they put another value or routine in its place.
 */
#include "game/shell/ui/ProgressBar.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/base/Format.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/Localization.hpp"
#include "framework/utils/StringUtils.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace ProgressBarMath {

int64_t RoundHalfEven(double v) {
  if (std::isnan(v)) return 0;
  const double r = std::nearbyint(v);
  // The bound is 2^63, one past the largest int64_t, and casting a double that large would be
  // undefined behaviour.
  if (r >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
  if (r <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(r);
}

bool Approximately(float a, float b) {
  // The tiny floor keeps the tolerance above zero when both values are 0; the strict comparison
  // below would otherwise call them different.
  const float tolerance =
      std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8.f);
  return std::fabs(b - a) < tolerance;
}

bool IsTwoValueFormat(const std::string& format) {
  if (Lanternfold::Utils::StringUtils::StringParameters(format) != 2) return false;
  // Two placeholders that name a third value ("{0} / {2}") would fail every time the bar is drawn.
  try {
    (void)Lanternfold::Utils::Format(format, int64_t{0}, int64_t{0});
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

float Lerp(float from, float to, float t) {
  t = std::clamp(t, 0.f, 1.f);
  return from + (to - from) * t;
}

}  // namespace ProgressBarMath

void ProgressBar::DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<ProgressBar>& d) {
  d.Field(&ProgressBar::_localization, Lanternfold::Dependency::OptionalDependency());
}

void ProgressBar::Init(int32_t currentValue, int32_t maxValue, int32_t baseValue) {
  // Base and maximum must be set before SetValue, which caps and scales by them. Init(30, 20, 50)
  // gives base 30 and maximum 30, so the bar shows full.
  _baseValue = std::min(currentValue, baseValue);
  MaxValue = std::max(currentValue, maxValue);
  SetValue(currentValue);
  if (_progressBarText) _progressBarText->GetSceneObject().SetActive(_showText);
}

void ProgressBar::SetValue(int64_t newValue) {
  // Stopped first, or the next animation step would move the bar away from the new value.
  if (_animation) {
    StopCoroutine(_animation);
    _animation = nullptr;
  }
  UpdateValue(static_cast<float>(newValue));
}

double ProgressBar::Percentage() const {
  // Subtracted as doubles, since a negative base could overflow 32 bits.
  const double range = static_cast<double>(MaxValue) - static_cast<double>(_baseValue);
  if (range == 0.0) return CurrentValue >= static_cast<float>(MaxValue) ? 1.0 : 0.0;
  // Base 10, maximum 30 and value 15 give 5 / 20 = 0.25. Only the top is capped: a value below the
  // base gives a negative fraction.
  return std::min(1.0, (static_cast<double>(CurrentValue) - static_cast<double>(_baseValue)) / range);
}

void ProgressBar::UpdateValue(float newValue) {
  CurrentValue = std::min(newValue, static_cast<float>(MaxValue));
  if (_progressBar) _progressBar->SetValue(static_cast<float>(Percentage()));
  if (_showText && _progressBarText)
    _progressBarText->SetText(Lanternfold::Utils::Format(
        _barTextFormat, ProgressBarMath::RoundHalfEven(CurrentValue), static_cast<int64_t>(MaxValue)));
}

void ProgressBar::SetValueAnimated(int32_t newValue, std::function<void()> onAnimationFinish,
                                   float animationDuration) {
  StartAnimation(newValue, std::move(onAnimationFinish), animationDuration);
}

void ProgressBar::StartAnimation(int32_t newValue, std::function<void()> onAnimationFinish,
                                 float animationDuration) {
  if (newValue == ProgressBarMath::RoundHalfEven(CurrentValue)) {
    if (onAnimationFinish) onAnimationFinish();
    return;
  }
  if (_animation) {
    StopCoroutine(_animation);
    _animation = nullptr;
  }
  const float target = std::min(static_cast<float>(newValue), static_cast<float>(MaxValue));
  // An inactive bar runs no routine: it shows the value and finishes at once.
  if (!GetSceneObject().ActiveInHierarchy() || !Enabled()) {
    UpdateValue(target);
    if (onAnimationFinish) onAnimationFinish();
    return;
  }
  _animation = StartCoroutine(Animate(target, animationDuration, std::move(onAnimationFinish)));
}

Engyn::Routine ProgressBar::Animate(float target, float duration, std::function<void()> onAnimationFinish) {
  float elapsed = 0.f;
  // The first step waits for a second resume, so even a zero duration does not finish on the
  // routine's first run.
  co_yield nullptr;
  while (true) {
    elapsed += Engyn::Time::unscaledDeltaTime();
    const float t = duration > 0.f ? elapsed / duration : 1.f;
    // Each step starts from the value already reached, so the movement is not linear. From 0 to
    // 100 over 1 second in steps of 0.25, it shows 25, 62.5, about 90.6, then 100.
    UpdateValue(ProgressBarMath::Lerp(CurrentValue, target, t));
    // Once elapsed has passed the duration, the fraction is clamped to 1, so the last step has
    // landed on the target.
    if (elapsed > duration) break;
    co_yield nullptr;
  }
  // Cleared before the callback, which may start a new animation: clearing afterwards would lose
  // that routine's handle.
  _animation = nullptr;
  if (onAnimationFinish) onAnimationFinish();
}

void ProgressBar::OnDisable() {
  // A disabled bar's routine is gone: its animation with it, unfinished.
  _animation = nullptr;
  Behaviour::OnDisable();
}

void ProgressBar::SetBarTextFormat(const std::string& newFormat) {
  // A rejected format leaves the previous one in use. An accepted one appears at the next
  // UpdateValue, as nothing is redrawn here.
  if (!ProgressBarMath::IsTwoValueFormat(newFormat)) return;
  _barTextFormat = newFormat;
}

void ProgressBar::SetBarLocalizedTextFormat(const std::string& locKey) {
  Lanternfold::Dependency::Services::Inject(*this);
  auto table = _localization ? _localization->GetLocalization() : nullptr;
  // Without a localization table the key itself is tried as the format, and so takes effect only
  // if it has the two placeholders.
  SetBarTextFormat(table ? table->Get(locKey) : locKey);
}
