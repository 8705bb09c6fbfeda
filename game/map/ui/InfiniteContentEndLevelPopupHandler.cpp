/*
 * Answers the end-level popup for infinite content: the reward is the level's own, the player
 * model is told once it is obtained, and the title is one fixed text key whatever the level.
 */
#include "game/map/ui/InfiniteContentEndLevelPopupHandler.hpp"

#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"

std::shared_ptr<ResourcePool> InfiniteContentEndLevelPopupHandler::GetReward(const LevelModel& levelModel) {
  return levelModel.Reward();
}

void InfiniteContentEndLevelPopupHandler::OnRewarded(const LevelModel& levelModel) {
  if (_playerModel) _playerModel->LevelRewardObtained(levelModel);
}

void InfiniteContentEndLevelPopupHandler::SetEndLevelTitle(Lanternfold::Locale::LocalizedTextMesh& label,
                                                           const LevelModel&) {
  label.SetLocalizedTextKey(std::make_shared<Lanternfold::Locale::LocalizeTextKey>(TitleKey));
}
