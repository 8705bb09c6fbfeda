/*
 * Answers the end-of-level popup from the player and the level manager it was given. Without a
 * player no level has a reward and nothing is recorded as obtained.
 */
#include "game/modes/campaign/ui/StandardEndLevelPopupHandler.hpp"

#include "game/map/MapModel.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"

StandardEndLevelPopupHandler::StandardEndLevelPopupHandler()
    : StandardEndLevelPopupHandler(ModeServices::FromRoot()) {}

bool StandardEndLevelPopupHandler::DoesLevelHasReward(const LevelModelShared& levelModel) {
  return _playerModel && _playerModel->LevelHasReward(levelModel);
}

std::shared_ptr<ResourcePool> StandardEndLevelPopupHandler::GetReward(const LevelModel& levelModel) {
  return levelModel.Reward();
}

void StandardEndLevelPopupHandler::OnRewarded(const LevelModel& levelModel) {
  if (_playerModel) _playerModel->LevelRewardObtained(levelModel);
}

bool StandardEndLevelPopupHandler::CanPlayNextLevel(const LevelModel& levelModel, bool) {
  // A missing manager or level list counts as 0 levels. With 50 levels, level 49 offers a next one
  // and level 50 does not.
  const int32_t levels =
      _levelManager && _levelManager->Levels() ? _levelManager->Levels()->GetNumOfLevels() : 0;
  return levelModel.Level() < levels;
}
