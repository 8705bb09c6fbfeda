/*
 * Holds the player's daily goal from loading to the start of a new one. Init takes over the loaded
 * goal and notices, and StartNewDailyGoal fills the same slot once the manager allows it. The time
 * check and the new model get their manager through one lookup, which prefers the one
 * ResolveServices kept.
 */
#include "game/model/PlayerDailyGoalSection.hpp"

#include "game/model/DateUtils.hpp"
#include "game/model/PlayerInitData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/RootServices.hpp"
#include "game/progression/DailyGoalManager.hpp"
#include "game/progression/DailyGoalProgressModel.hpp"

void PlayerDailyGoalSection::Init(PlayerInitData& d) {
  ShouldShowDailyGoalToastMsg = d.ShouldShowDailyGoalToastMsg;
  _dailyGoalProgress = std::move(d.DailyGoalProgressModel);
  ShouldShowDailyGoalUnlockPopup = d.ShouldShowDailyGoalUnlockPopup;
}

void PlayerDailyGoalSection::SetDailyGoalProgress(std::shared_ptr<::DailyGoalProgressModel> model) {
  _dailyGoalProgress = std::move(model);
  _player.MarkChanged();
}

void PlayerDailyGoalSection::ResolveServices() {
  _dailyGoalManager = RootServices::TryResolve<::DailyGoalManager>();
}

// While no manager is kept, each call asks the root again, so one registered later is still found.
std::shared_ptr<::DailyGoalManager> PlayerDailyGoalSection::ResolveDailyGoalManager() const {
  return _dailyGoalManager ? _dailyGoalManager : RootServices::TryResolve<::DailyGoalManager>();
}

bool PlayerDailyGoalSection::DailyGoalInProgress() const {
  return _dailyGoalProgress && _dailyGoalProgress->DailyGoalInProgress();
}

bool PlayerDailyGoalSection::CanStartNewDailyGoal() const {
  auto manager = ResolveDailyGoalManager();
  if (!manager || !manager->IsUnlocked() || !manager->Enabled()) return false;
  auto now = DateUtils::NowLocal();
  // Strictly after today's start: with a start time of eight hours, 08:00 exactly is still too
  // early.
  return now > now.Date() + manager->GetStartTime();
}

bool PlayerDailyGoalSection::StartNewDailyGoal() {
  // Even a held goal no longer in progress blocks a new one; SetDailyGoalProgress with null
  // empties the slot.
  if (_dailyGoalProgress || !CanStartNewDailyGoal()) return false;
  auto model = std::make_shared<::DailyGoalProgressModel>(nullptr, ResolveDailyGoalManager(), &_player);
  // No definition could be drawn: no goal yet, the next chance draws again.
  if (!model->CurrentDailyGoal()) return false;
  _dailyGoalProgress = std::move(model);
  return true;
}
