#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "game/model/ResourcePool.hpp"
#include "game/progression/AchievementType.hpp"
#include "game/progression/IAchievementGoalProgress.hpp"
#include "game/progression/IModelCondition.hpp"
#include "platform/engyn/core/Object.hpp"

// An achievement goal on the player's total of one resource (the one the achievement type counts):
// it holds once the wallet holds the goal's amount above the earlier goals'.
class AchievementConditionResourcePoolBased : public Engyn::Object,
                                              public IModelCondition,
                                              public IAchievementGoalProgress {
 public:
  AchievementConditionResourcePoolBased(std::weak_ptr<PlayerModel> playerModel, std::string conditionName,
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

  // The wallet's amount of the resource; 0 without a player.
  int64_t PlayerResourcesAmount() const;
  int64_t RequiredResourcesAmount() const;
  int64_t AmountRequired() const override { return _amountRequired; }
  void SetSavedValue(int32_t value) override { _savedValue = value; }
  bool ProgressUpdated() const override { return _progressUpdated; }
  void SetProgressUpdated(bool updated) override { _progressUpdated = updated; }
  float Progress() const override;
  int64_t CurrentAmountToSave() const override { return PlayerResourcesAmount(); }
  // Not clamped: below 0 while the wallet holds less than the earlier goals.
  int64_t CurrentAmountToDisplay() const override;

 private:
  bool Holds() const;

  std::string _eventName;
  std::weak_ptr<PlayerModel> _playerModel;
  int64_t _previousAmountRequired;
  ResourcePool _amountOfResourcesRequired;
  int32_t _savedValue = 0;
  int64_t _amountRequired;
  bool _progressUpdated = false;
};
