/*
 * Drives a countdown label from an absolute end time. SetUp and OnEnable both lead to
 * TryStartTimer, which starts a Countdown coroutine when none is running. Each round writes the
 * text, waits, recomputes the remainder from the clock and raises the update events, so late
 * wake-ups do not add up and a changed end is picked up at the next round.
 */
#include "game/shell/ui/CounterComponent.hpp"

#include <array>
#include <cmath>

#include "framework/utils/TimeUtils.hpp"
#include "game/model/DateUtils.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

using Lanternfold::Utils::TimeSpan;
using Lanternfold::Utils::TimeUtils;

void CounterComponent::SetUp(double endTimestamp, bool cutZeroMetrics, DisplayType displayType) {
  _endTimestamp = endTimestamp;
  _cutZeroMetrics = cutZeroMetrics;
  _displayType = displayType;
  UpdateText();
  // Activating may already start the countdown through OnEnable; the call after it covers an
  // object that was active before.
  GetSceneObject().SetActive(true);
  TryStartTimer();
}

void CounterComponent::BoardTimerSetUp(int64_t totalTime) {
  SetUp(static_cast<double>(TimeUtils::Timestamp() + totalTime), true, DisplayType::SHORT);
}

void CounterComponent::Stop() {
  if (!_countdown) return;
  StopCoroutine(_countdown);
  _countdown = nullptr;
}

void CounterComponent::SetColor(const Engyn::Color& color) {
  if (_text) _text->SetColor(color);
}

void CounterComponent::TryStartTimer() {
  if (!GetSceneObject().ActiveInHierarchy()) return;
  const double left = _endTimestamp - static_cast<double>(TimeUtils::Timestamp());
  if (left <= 0) return;
  if (_countdown) {
    // The running coroutine reads the new end itself. Storing the remainder matters when an update
    // handler calls SetUp at -0.3 seconds: the loop test then sees time left and goes on.
    _secondsLeft = left;
    return;
  }
  _countdown = StartCoroutine(Countdown());
}

Engyn::Routine CounterComponent::Countdown() {
  _secondsLeft = _endTimestamp - static_cast<double>(TimeUtils::Timestamp());
  while (_secondsLeft >= 0) {
    UpdateText();
    co_yield Engyn::WaitForSeconds{_updateRate};
    _secondsLeft = _endTimestamp - TimeUtils::TimestampDouble();
    OnTimeUpdatedContinuous.Raise(_secondsLeft);
    // Truncation goes toward zero: 4.7 is reported as 4, and a last round at -0.3 as 0.
    OnTimeUpdated.Raise(static_cast<int64_t>(std::trunc(_secondsLeft)));
  }
  // Cleared first, so a handler that sets the counter up again starts a countdown of its own.
  _countdown = nullptr;
  OnTimeEnded.Raise();
}

void CounterComponent::UpdateText() {
  if (!_text) return;
  const int64_t now = TimeUtils::Timestamp();
  switch (_displayType) {
    case DisplayType::SHORT: {
      const double remaining = _endTimestamp - static_cast<double>(now);
      // 90000 seconds left are 1.04 days, so days and hours are shown; 3600 seconds give 0 and
      // fall through to the full form.
      if (std::floor(remaining / TimeUtils::SecondsInADay) != 0) {
        static constexpr std::array<TimeUtils::TimeType, 2> kDaysAndHours = {TimeUtils::TimeType::DAY,
                                                                             TimeUtils::TimeType::HOUR};
        _text->SetText(TimeUtils::GetLocalizedTimeWithTypes(TimeSpan::FromSeconds(remaining), kDaysAndHours,
                                                            0, TimeUtils::RoundingMode::FLOOR, true));
        return;
      }
      [[fallthrough]];
    }
    case DisplayType::FULL:
      _text->SetText(DateUtils::GetLocalizedTime(static_cast<int64_t>(_endTimestamp) - now, _cutZeroMetrics));
      return;
  }
}
