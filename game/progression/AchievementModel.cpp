/*
 * Runs one achievement over the goal chain kept by its base class. Init fills the base first, then
 * the achievement's own values, and only then starts the goals against the player and checks for
 * completion. The notification overrides pass goal changes on as events carrying the achievement's
 * id. Completion is stored as a flag, while the claim state and the counts are worked out from the
 * goals on each call.
 */
#include "game/progression/AchievementModel.hpp"

#include "game/model/PlayerModel.hpp"
#include "game/model/VersionUtils.hpp"

AchievementModel::AchievementModel(std::string icon, ::Tid tidTitle, int32_t goalsClaimed)
    : _icon(std::move(icon)), _tidTitle(std::move(tidTitle)), _isEnabled(true) {
  GoalStates goals;
  // Goals get the ids "0", "1" and so on, completed and claimed but without a definition, so
  // GetCurrentGoalProgress has nothing to return for them.
  for (int32_t i = 0; i < goalsClaimed; ++i)
    goals.push_back(std::make_shared<GoalModel>(std::to_string(i), true, true, nullptr));
  GoalsModel::Init(std::move(goals), nullptr, nullptr, {});
}

AchievementModel& AchievementModel::Init(std::string id, int32_t displayOrder, std::string achievementType,
                                         std::shared_ptr<GoalsTypeModel> goalsTypeModel, GoalStates goals,
                                         ::Tid tidTitle, ::Tid tidDescription, std::string minVersion,
                                         bool enabled, std::string icon, std::shared_ptr<Processor> processor,
                                         std::weak_ptr<PlayerModel> playerModel, std::string appVersion) {
  GoalsModel::Init(std::move(goals), std::move(goalsTypeModel), std::move(processor), playerModel);
  _id = std::move(id);
  _displayOrder = displayOrder;
  _achievementTypeId = std::move(achievementType);
  _tidTitle = std::move(tidTitle);
  _tidDescription = std::move(tidDescription);
  _minVersion = std::move(minVersion);
  _appVersion = std::move(appVersion);
  _isEnabled = enabled;
  _icon = std::move(icon);
  _completed = false;
  // The values above are set first because notifications raised from here on carry _id. With no
  // live player the goals are not started, but completion is still checked.
  if (const std::shared_ptr<PlayerModel> player = playerModel.lock()) Initialize(*player);
  CheckAchievementCompleted();
  return *this;
}

bool AchievementModel::IsGoalToClaim() const {
  for (const auto& goal : Goals())
    if (goal->Completed() && !goal->Claimed()) return true;
  return false;
}

bool AchievementModel::IsCorrectVersion() const {
  if (_minVersion.empty()) return true;
  try {
    return VersionUtils::CompareVersions(_appVersion, _minVersion) !=
           VersionUtils::VersionComparisonResult::LOWER;
  } catch (const std::exception&) {
    // A version that cannot be compared hides the achievement instead of letting the exception
    // reach the caller.
    return false;
  }
}

int32_t AchievementModel::GetGoalsCompletedNum() const {
  int32_t count = 0;
  for (const auto& goal : Goals()) count += goal->Completed() ? 1 : 0;
  return count;
}

int32_t AchievementModel::GetGoalsClaimedNum() const {
  int32_t count = 0;
  for (const auto& goal : Goals()) count += goal->Claimed() ? 1 : 0;
  return count;
}

std::shared_ptr<IAchievementGoalProgress> AchievementModel::GetCurrentGoalProgress() const {
  const std::shared_ptr<GoalModel> goal = GetCurrentGoal();
  if (!goal || !goal->TypeModel() || goal->TypeModel()->GetConditions().empty()) return nullptr;
  return std::dynamic_pointer_cast<IAchievementGoalProgress>(goal->TypeModel()->GetConditions().front());
}

void AchievementModel::CheckAchievementCompleted() {
  // An achievement without goals must not count as completed, though the loop below would find
  // nothing unclaimed in it.
  if (_completed || Goals().empty()) return;
  for (const auto& goal : Goals())
    if (!goal->Claimed()) return;
  // Set before raising, so a handler that calls this method again returns at once and the event is
  // not repeated.
  _completed = true;
  AchievementCompleted.Raise(_id);
}

void AchievementModel::CheckGoalProgressUpdate(IModelCondition& condition, GoalModel& goal) {
  auto* progress = dynamic_cast<IAchievementGoalProgress*>(&condition);
  if (!progress || !progress->ProgressUpdated()) return;
  // The flag is cleared before the event, so one change is reported once and a change made by a
  // handler stays marked.
  progress->SetProgressUpdated(false);
  AchievementGoalProgressUpdate.Raise(goal, _id, *progress);
}

void AchievementModel::NotifyGoalClaimed(GoalModel& goal) {
  AchievementGoalClaimed.Raise(goal, _id);
}

void AchievementModel::NotifyGoalCompleted(GoalModel& goal) {
  AchievementGoalCompleted.Raise(goal, _id);
}

int32_t AchievementModel::CompareTo(const AchievementModel* other) const {
  if (!other) return 1;
  if (_isEnabled != other->_isEnabled) return _isEnabled ? -1 : 1;
  // Each test decides only when the two sides differ. Between two enabled, uncompleted
  // achievements, one with a goal to claim and order 5 comes before one without and order 1.
  if (_completed != other->_completed) return _completed ? 1 : -1;
  const bool toClaim = IsGoalToClaim();
  if (toClaim != other->IsGoalToClaim()) return toClaim ? -1 : 1;
  if (_displayOrder != other->_displayOrder) return _displayOrder < other->_displayOrder ? -1 : 1;
  const int order = _id.compare(other->_id);
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}
