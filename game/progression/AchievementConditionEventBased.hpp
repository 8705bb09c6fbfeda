#pragma once
#include <cstdint>
#include <string>

#include "game/progression/IAchievementGoalProgress.hpp"
#include "game/progression/IModelCondition.hpp"
#include "platform/engyn/core/Object.hpp"

// An achievement goal fed by one named event: it sums the events' "value" from the saved amount
// on and holds once the sum reaches the goal's cumulative threshold (the earlier goals' values plus
// its own). The sum stops at the bounds of the 64-bit range, so a hostile "value" cannot wrap it.
class AchievementConditionEventBased : public Engyn::Object,
                                       public IModelCondition,
                                       public IAchievementGoalProgress {
 public:
  AchievementConditionEventBased(std::string conditionName, int64_t valueExpected,
                                 int64_t previousGoalValueExpected);

  bool Matches(const std::string& name,
               const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& arguments) override;
  const std::string* SoleEventName() const override { return &_eventName; }
  int32_t RequiredRepetitions() const override { return 1; }
  bool ValidateEvent(
      const std::shared_ptr<PlayerModel>& player,
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& eventData) override;
  bool ValidateModel(const std::shared_ptr<PlayerModel>&) override { return false; }

  // The goal's own value, not cumulative.
  int64_t AmountRequired() const override { return _amountRequired; }
  void SetSavedValue(int32_t value) override { _currentAmount = value; }
  bool ProgressUpdated() const override { return _progressUpdated; }
  void SetProgressUpdated(bool updated) override { _progressUpdated = updated; }
  float Progress() const override;
  int64_t CurrentAmountToSave() const override { return _currentAmount; }
  // The part above the earlier goals, never below 0.
  int64_t CurrentAmountToDisplay() const override;
  const std::string& EventName() const { return _eventName; }

 private:
  std::string _eventName;
  int64_t _previousGoalValueExpected;
  int64_t _currentAmount = 0;
  int64_t _amountRequired;
  bool _progressUpdated = false;
};
