/*
 * Serves the player's next random level: the player model gives the number and the level manager's
 * collection gives the level itself.
 */
#include "game/modes/infinite/InfiniteContentLevelProvider.hpp"

#include "game/model/LevelManager.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/RootServices.hpp"

// Looked up one by one, as the campaign's provider: a map's binding may make it.
InfiniteContentLevelProvider::InfiniteContentLevelProvider()
    : InfiniteContentLevelProvider(RootServices::TryResolve<PlayerModel>(),
                                   RootServices::TryResolve<LevelManager>()) {}

int32_t InfiniteContentLevelProvider::NextLevel() const {
  return _playerModel ? _playerModel->NextRandomLevel() : LevelModel::kInvalidLevelNumber;
}

std::shared_ptr<LevelModel> InfiniteContentLevelProvider::GetLevel(int32_t, int32_t) {
  const int32_t level = NextLevel();
  // An invalid number stops here and is never looked up; a missing level manager or level
  // collection gives null in the same way.
  if (level == LevelModel::kInvalidLevelNumber || !_levelManager || !_levelManager->Levels()) return nullptr;
  return _levelManager->Levels()->GetLevel(level, 0);
}
