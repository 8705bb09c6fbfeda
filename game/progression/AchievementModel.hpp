#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "game/progression/GoalsModel.hpp"
#include "game/progression/IAchievementGoalProgress.hpp"
#include "game/shell/Tid.hpp"
#include "platform/engyn/core/Action.hpp"

// One achievement: a chain of goals on one counted thing, with its title, description, icon and
// place in the list. Its goals' completions and claims are raised as its own events, with its id;
// it is completed once every goal is claimed.
class AchievementModel : public GoalsModel {
 public:
  AchievementModel() = default;
  // A shown achievement without definitions, its first `goalsClaimed` goals claimed (the toast's
  // previews).
  AchievementModel(std::string icon, ::Tid tidTitle, int32_t goalsClaimed);

  // Keeps the goals and the values, registers every open goal (the player given is initialised)
  // and checks whether every goal is already claimed. `appVersion` is the installed app's short
  // version, against which `minVersion` is checked.
  AchievementModel& Init(std::string id, int32_t displayOrder, std::string achievementType,
                         std::shared_ptr<GoalsTypeModel> goalsTypeModel, GoalStates goals, ::Tid tidTitle,
                         ::Tid tidDescription, std::string minVersion, bool enabled, std::string icon,
                         std::shared_ptr<Processor> processor, std::weak_ptr<PlayerModel> playerModel,
                         std::string appVersion);

  const std::string& Id() const { return _id; }
  // The configuration's "type" as written.
  const std::string& AchievementTypeId() const { return _achievementTypeId; }
  int32_t DisplayOrder() const { return _displayOrder; }
  const std::string& Icon() const { return _icon; }
  const ::Tid& TidTitle() const { return _tidTitle; }
  const ::Tid& TidDescription() const { return _tidDescription; }
  bool IsEnabled() const { return _isEnabled; }
  bool Completed() const { return _completed; }

  int32_t GoalsTotal() const { return static_cast<int32_t>(Goals().size()); }
  bool IsSupported() const { return GoalsTotal() > 0; }
  // Some goal is completed and not claimed.
  bool IsGoalToClaim() const;
  // The app's version is not below the entry's "min_version" (an empty one passes; one that
  // cannot be read fails).
  bool IsCorrectVersion() const;
  bool IsActiveAchievement() const { return GoalsTotal() > 0 && _isEnabled && IsCorrectVersion(); }
  int32_t GetGoalsCompletedNum() const;
  int32_t GetGoalsClaimedNum() const;
  // The current goal's first condition; none without a current goal or a counting condition.
  std::shared_ptr<IAchievementGoalProgress> GetCurrentGoalProgress() const;
  // Marks the achievement completed, once, when every goal is claimed, and raises
  // AchievementCompleted.
  void CheckAchievementCompleted();

  void CheckGoalProgressUpdate(IModelCondition& condition, GoalModel& goal) override;
  void NotifyGoalClaimed(GoalModel& goal) override;
  void NotifyGoalCompleted(GoalModel& goal) override;
  // The list order: enabled first, then not completed, then with a goal to claim, then by
  // display order, then by id; negative when this one comes first.
  int32_t CompareTo(const AchievementModel* other) const;
  std::string ToString() const override { return "[AchievementModel: " + _id + "]"; }

  Engyn::Event<GoalModel&, const std::string&> AchievementGoalCompleted;
  Engyn::Event<GoalModel&, const std::string&> AchievementGoalClaimed;
  Engyn::Event<GoalModel&, const std::string&, IAchievementGoalProgress&> AchievementGoalProgressUpdate;
  Engyn::Event<const std::string&> AchievementCompleted;

 private:
  std::string _minVersion;
  std::string _appVersion;
  std::string _achievementTypeId;
  int32_t _displayOrder = 0;
  std::string _icon;
  std::string _id;
  ::Tid _tidDescription;
  ::Tid _tidTitle;
  bool _isEnabled = false;
  bool _completed = false;
};
