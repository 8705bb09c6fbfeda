#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "game/progression/AchievementType.hpp"
#include "game/progression/IAchievementGoalProgress.hpp"
#include "game/progression/IModelCondition.hpp"
#include "platform/engyn/core/Object.hpp"

// An achievement goal on one of the player's statistics, chosen by the achievement type: it holds
// once the statistic reaches the cumulative threshold, whatever the event says. It reports no
// progress to the saved records (the statistic is saved by itself).
class AchievementConditionPlayerStatsBased : public Engyn::Object,
                                             public IModelCondition,
                                             public IAchievementGoalProgress {
 public:
  AchievementConditionPlayerStatsBased(std::weak_ptr<PlayerModel> playerModel, std::string conditionName,
                                       int64_t amountRequired, int64_t previousAmountRequired,
                                       AchievementType achievementType);

  bool Matches(const std::string& name,
               const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& arguments) override;
  const std::string* SoleEventName() const override { return &_eventName; }
  int32_t RequiredRepetitions() const override { return 1; }
  bool ValidateEvent(
      const std::shared_ptr<PlayerModel>& player,
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& eventData) override;
  bool ValidateModel(const std::shared_ptr<PlayerModel>& player) override;

  // The statistic chosen by the type; 0 for a type without one or without a player.
  int64_t PlayerModelAmount() const;
  // The cumulative threshold.
  int64_t AmountRequired() const override;
  void SetSavedValue(int32_t value) override { _savedValue = value; }
  bool ProgressUpdated() const override { return _progressUpdated; }
  void SetProgressUpdated(bool updated) override { _progressUpdated = updated; }
  float Progress() const override;
  int64_t CurrentAmountToSave() const override { return PlayerModelAmount(); }
  int64_t CurrentAmountToDisplay() const override { return PlayerModelAmount(); }

 private:
  AchievementType _achievementType;
  std::string _eventName;
  std::weak_ptr<PlayerModel> _playerModel;
  int64_t _previousAmountRequired;
  int64_t _amountRequired;
  int32_t _savedValue = 0;
  bool _progressUpdated = false;
};
