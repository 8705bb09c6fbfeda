/*
 * Compares a level's number with the player's record and the event's level count. Without a
 * record, the level's own reward is enough and OnRewarded stores nothing.
 */
#include "game/events/LevelEventLevelEndPopupHandler.hpp"

#include "game/events/LevelEventModel.hpp"
#include "game/events/PlayerEventLevelsModel.hpp"
#include "game/model/LevelModel.hpp"

bool LevelEventLevelEndPopupHandler::DoesLevelHasReward(const LevelModelShared& levelModel) {
  return levelModel.HasReward() && (!_record || levelModel.Level > _record->LastLevelRewarded());
}

std::shared_ptr<ResourcePool> LevelEventLevelEndPopupHandler::GetReward(const LevelModel& levelModel) {
  return levelModel.Reward();
}

void LevelEventLevelEndPopupHandler::OnRewarded(const LevelModel& levelModel) {
  if (_record) _record->SetLastLevelRewarded(levelModel.Level());
}

bool LevelEventLevelEndPopupHandler::CanPlayNextLevel(const LevelModel& levelModel, bool) {
  // In a running event of 20 levels, level 19 may lead on and level 20 may not.
  return _event && _event->IsRunning() && levelModel.Level() < _event->NumberOfLevels();
}
