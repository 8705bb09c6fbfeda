/*
 * Answers the daily goal's availability and timing questions from the game's current table and the
 * player's state. Each query locks the weak references again, so a game or player that is gone
 * yields false, zero or null. The popup checks combine these answers with the progress kept in the
 * player's daily goal section.
 */
#include "game/progression/DailyGoalManager.hpp"

#include "game/model/DateUtils.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/progression/DailyGoalCollectionDataModel.hpp"
#include "game/progression/DailyGoalProgressModel.hpp"
#include "game/progression/PlayerDailyGoalSection.hpp"

using Lanternfold::Utils::DateTime;
using Lanternfold::Utils::TimeSpan;

DailyGoalManager::DailyGoalManager(std::shared_ptr<GameModel> game, std::shared_ptr<PlayerModel> player,
                                   std::shared_ptr<TrackingManager> tracking)
    : _gameModel(game), _playerModel(player), _tracking(tracking) {}

std::shared_ptr<DailyGoalCollectionDataModel> DailyGoalManager::DailyGoalData() const {
  auto game = _gameModel.lock();
  return game ? game->DailyGoalCollection() : nullptr;
}

bool DailyGoalManager::Enabled() const {
  auto data = DailyGoalData();
  return data && data->Enabled;
}

// Tests the level alone; callers that also need the feature switched on must ask Enabled too.
bool DailyGoalManager::IsUnlocked() const {
  auto player = _playerModel.lock();
  auto data = DailyGoalData();
  if (!player || !data) return false;
  return player->GetLanguagesProgressionData().MaxLevel() >= data->UnlockLevel;
}

bool DailyGoalManager::EnabledDoubleReward() const {
  auto data = DailyGoalData();
  return data && data->EnabledDoubleReward;
}

TimeSpan DailyGoalManager::GetStartTime() const {
  auto data = DailyGoalData();
  return data ? data->StartTime : TimeSpan();
}

int32_t DailyGoalManager::UnlockLevel() const {
  auto data = DailyGoalData();
  return data ? data->UnlockLevel : 0;
}

// With a start time of 06:00, 05:59 gives today at 06:00, while 06:00 exactly already gives
// tomorrow. The clock is read once, so both branches use the same day.
DateTime DailyGoalManager::GetNextDailyGoalStartTime() const {
  const DateTime now = NowLocal();
  const DateTime today = now.Date() + TimeSpan::FromSeconds(GetStartTime().TotalSeconds());
  return now < today ? today : now.Date().AddDays(1) + TimeSpan::FromSeconds(GetStartTime().TotalSeconds());
}

bool DailyGoalManager::CanShowNewDailyGoalPopup() const {
  auto player = _playerModel.lock();
  if (!IsUnlocked() || !player) return false;
  const PlayerDailyGoalSection& daily = PlayerDailyGoalSection::Of(*player);
  // The in-progress test must come first: it guards the pointer, and ShouldShowNewDailyGoalPopup
  // returns true for a goal never viewed without checking its progress.
  return daily.DailyGoalInProgress() && daily.DailyGoalProgress()->ShouldShowNewDailyGoalPopup();
}

bool DailyGoalManager::ShouldShowUnlockPopup(PlayerModel& player) const {
  const PlayerDailyGoalSection& daily = PlayerDailyGoalSection::Of(player);
  return daily.DailyGoalProgress() && daily.ShouldShowDailyGoalUnlockPopup && IsUnlocked() &&
         daily.DailyGoalInProgress();
}

bool DailyGoalManager::ShowsLevelEndProgress(PlayerModel& player) const {
  // With an unlock level of 10, a player whose next level is 10 gets false and one at 11 passes.
  if (!Enabled() || UnlockLevel() >= player.HighestLevelNotCompleted()) return false;
  const auto& progress = PlayerDailyGoalSection::Of(player).DailyGoalProgress();
  const auto goal = progress ? progress->CurrentDailyGoal() : nullptr;
  // Completing a goal claims it and ends its progress, so the rewards of the last step are what
  // still let the final bar show.
  return goal && goal->Type == DailyGoalType::COMPLETE_LEVEL &&
         (progress->DailyGoalInProgress() || progress->LastSaveDailyGoalHasRewards());
}

DateTime DailyGoalManager::NowLocal() {
  return DateUtils::NowLocal();
}
