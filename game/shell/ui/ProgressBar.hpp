#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "platform/engyn/controls/Slider.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace Lanternfold::Locale {
class ILocalizationManager;
}

// A slider with a "value / maximum" text, which can move to a new value one step per frame on the
// unscaled frame time (the game's time scale does not slow it).
class ProgressBar : public Engyn::Behaviour {
  ENGYN_TYPE(ProgressBar, (Engyn::Behaviour))
 public:
  static constexpr const char* DefaultTextFormat = "{0} / {1}";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_barTextFormat", _barTextFormat);
    v("_baseValue", _baseValue);
    v("_progressBar", _progressBar);
    v("_progressBarText", _progressBarText);
    v("_showText", _showText);
    v("CurrentValue", CurrentValue);
    v("MaxValue", MaxValue);
  }

  // The base becomes the smaller of the value and the base, the maximum the larger of the value
  // and the maximum; the value is shown at once.
  void Init(int32_t currentValue, int32_t maxValue, int32_t baseValue = 0);
  // Stops a running animation and shows the value at once (capped at the maximum).
  void SetValue(int64_t newValue);
  // Moves to the value; finishes at once, before returning, when its rounded value is shown
  // already. A newer call replaces a running animation, whose finish action then never runs.
  void SetValueAnimated(int32_t newValue, std::function<void()> onAnimationFinish = {},
                        float animationDuration = 1.f);
  // Taken only with exactly two placeholders.
  void SetBarTextFormat(const std::string& newFormat);
  void SetBarLocalizedTextFormat(const std::string& locKey);
  // The fill, at most 1; with the maximum on the base, 1 once the value reaches it, else 0.
  double Percentage() const;

  const std::string& BarTextFormat() const { return _barTextFormat; }
  int32_t BaseValue() const { return _baseValue; }
  bool Animating() const { return static_cast<bool>(_animation); }
  const Engyn::Ref<Engyn::Slider>& Slider() const { return _progressBar; }
  const Engyn::Ref<Engyn::TextLabel>& Text() const { return _progressBarText; }

  float CurrentValue = 0.f;
  int32_t MaxValue = 0;

 protected:
  virtual void UpdateValue(float newValue);
  // Runs when the base animation ends (or at once when nothing had to move).
  void StartAnimation(int32_t newValue, std::function<void()> onAnimationFinish, float animationDuration);
  void OnDisable() override;

 private:
  Engyn::Routine Animate(float target, float duration, std::function<void()> onAnimationFinish);

  Engyn::Routine _animation;
  std::string _barTextFormat = DefaultTextFormat;
  int32_t _baseValue = 0;
  Engyn::Ref<Engyn::Slider> _progressBar;
  Engyn::Ref<Engyn::TextLabel> _progressBarText;
  bool _showText = true;

 public:
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<ProgressBar>& d);

 private:
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> _localization;
};

namespace ProgressBarMath {
// Rounded to the nearest whole number, halves to even; saturated at the 64-bit range, NaN as 0.
int64_t RoundHalfEven(double v);
// The engine's float tolerance: equal within a millionth of the larger, or a few float steps.
bool Approximately(float a, float b);
// Exactly two placeholders, each naming one of the two values.
bool IsTwoValueFormat(const std::string& format);
// Linear interpolation with the fraction clamped to 0..1.
float Lerp(float from, float to, float t);
}  // namespace ProgressBarMath
