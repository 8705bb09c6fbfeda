/*
 * Keeps a running sum for one goal and tests it against a cumulative threshold. A matching event
 * goes to ValidateEvent, which adds to the sum and notes whether it moved; Progress and
 * CurrentAmountToDisplay read the same sum. A saved amount has to be set before events arrive,
 * since setting it replaces the sum.
 */
#include "game/progression/AchievementConditionEventBased.hpp"

#include <algorithm>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "game/model/SaturatingMath.hpp"

using Lanternfold::Attributes::Attr;
using Lanternfold::Attributes::AttrPtr;

AchievementConditionEventBased::AchievementConditionEventBased(std::string conditionName,
                                                               int64_t valueExpected,
                                                               int64_t previousGoalValueExpected)
    : _eventName(std::move(conditionName)),
      _previousGoalValueExpected(previousGoalValueExpected),
      _amountRequired(valueExpected) {}

bool AchievementConditionEventBased::Matches(const std::string& name, const AttrPtr<Attr>&) {
  return name == _eventName;
}

bool AchievementConditionEventBased::ValidateEvent(const std::shared_ptr<PlayerModel>&,
                                                   const AttrPtr<Attr>& eventData) {
  const int64_t value = eventData && eventData->IsDic() ? eventData->AsDic()->GetValue("value")->ToLong() : 0;
  // The flag compares the sums and not the event's value, so an event worth 0, or one arriving at
  // the 64-bit bound, reports no progress.
  const int64_t before = _currentAmount;
  _currentAmount = SaturatingMath::Add(_currentAmount, value);
  _progressUpdated = _currentAmount != before;
  return _currentAmount >= SaturatingMath::Add(_previousGoalValueExpected, _amountRequired);
}

float AchievementConditionEventBased::Progress() const {
  // Measured from zero, not from the previous goal: with 10 before and 5 required, a sum of 12
  // gives 12/15 = 0.8, while the displayed amount is 2.
  const int64_t threshold = SaturatingMath::Add(_previousGoalValueExpected, _amountRequired);
  if (threshold <= 0) return 1.f;
  return std::min(1.f, static_cast<float>(_currentAmount) / static_cast<float>(threshold));
}

int64_t AchievementConditionEventBased::CurrentAmountToDisplay() const {
  return std::max<int64_t>(0, SaturatingMath::Sub(_currentAmount, _previousGoalValueExpected));
}
