/*
 * Takes a random level's reward from the level itself, reports its collection to the player model,
 * and gives each level the same fixed title key.
 */
#include "game/modes/infinite/ui/InfiniteContentEndLevelPopupHandler.hpp"

#include "framework/locale/LocalizeTextKey.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"

std::shared_ptr<ResourcePool> InfiniteContentEndLevelPopupHandler::GetReward(const LevelModel& levelModel) {
  return levelModel.Reward();
}

void InfiniteContentEndLevelPopupHandler::OnRewarded(const LevelModel& levelModel) {
  // A handler built without a player model skips the record.
  if (_playerModel) _playerModel->LevelRewardObtained(levelModel);
}

std::shared_ptr<Lanternfold::Locale::LocalizeTextKey> InfiniteContentEndLevelPopupHandler::EndLevelTitle(
    const LevelModel&) const {
  return std::make_shared<Lanternfold::Locale::LocalizeTextKey>(TitleKey);
}
