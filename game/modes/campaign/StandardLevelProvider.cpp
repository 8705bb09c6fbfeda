/*
 * Answers the campaign's level questions from the player model, the level manager and the map. The
 * level manager's collection serves levels, variants and rewards, while chapters come from map
 * cells. The map is found on first use and held weakly, since it is itself built over this
 * provider.
 */
#include "game/modes/campaign/StandardLevelProvider.hpp"

#include <algorithm>
#include <limits>

#include "game/map/MapModel.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/RootServices.hpp"

// Looked up one by one: the map's own binding makes this provider, so asking the root for the map
// (as ModeServices::FromRoot does) would loop.
StandardLevelProvider::StandardLevelProvider()
    : StandardLevelProvider(RootServices::TryResolve<PlayerModel>(),
                            RootServices::TryResolve<LevelManager>()) {}

StandardLevelProvider::StandardLevelProvider(std::shared_ptr<PlayerModel> playerModel,
                                             std::shared_ptr<LevelManager> levelManager)
    : _playerModel(std::move(playerModel)), _levelManager(std::move(levelManager)) {}

int32_t StandardLevelProvider::NextLevel() const {
  return _playerModel ? _playerModel->HighestLevelNotCompleted() : 1;
}

std::shared_ptr<LevelModel> StandardLevelProvider::GetLevel(int32_t currentLevel,
                                                            int32_t currentLevelModelIndex) {
  // The manager may be there without its level collection, so both are tested before use.
  if (!_levelManager || !_levelManager->Levels()) return nullptr;
  return _levelManager->Levels()->GetLevel(currentLevel, currentLevelModelIndex);
}

int32_t StandardLevelProvider::GetNextModelIndexToPlay(int32_t currentLevel, int32_t currentLevelModelIndex) {
  if (!_levelManager || !_levelManager->Levels()) return 0;
  return _levelManager->Levels()->GetNextModelIndexToPlay(currentLevel, currentLevelModelIndex);
}

// A map given through SetMapModel is used while it lives. Once it has expired, or when none was
// found, the next call asks the root again.
std::shared_ptr<MapModel> StandardLevelProvider::Map() {
  auto map = _mapModel.lock();
  if (!map) {
    // Looked up at first use: the map is built over this provider, so none exists when it is made.
    map = RootServices::TryResolve<MapModel>();
    _mapModel = map;
  }
  return map;
}

// A cell that starts at level 21 with 20 levels gives 21 to 40. A cell with no levels counts as
// one, so the last level is never below the first.
std::pair<int32_t, int32_t> StandardLevelProvider::GetFirstAndLastLevelInChapter(int32_t currentLevel) {
  auto map = Map();
  const int32_t index = map ? map->GetCellDataIndexForLevel(currentLevel) : MapModel::kInvalidWorldIndex;
  auto cell = map && index != MapModel::kInvalidWorldIndex ? map->GetCellData(index) : nullptr;
  if (!cell) return {currentLevel, currentLevel};
  const int32_t first = cell->CellExternalData().StartingLevel();
  // Summed in 64 bits, so a start near the int32_t limit cannot overflow before the clamp.
  const int64_t last = int64_t{first} + std::max(cell->TotalLevels(), 1) - 1;
  return {first, static_cast<int32_t>(std::min<int64_t>(last, std::numeric_limits<int32_t>::max()))};
}

// The search includes the given level. With rewards on 10, 20 and 30 and the first two obtained,
// starting from 5 steps over 10 and 20 and returns 30.
int32_t StandardLevelProvider::GetNextLevelWithReward(int32_t level) const {
  if (!_levelManager || !_levelManager->Levels()) return -1;
  const LevelModelCollection& levels = *_levelManager->Levels();
  int32_t next = levels.GetNextLevelWithReward(level);
  while (next != -1 && _playerModel && _playerModel->IsLevelRewardObtained(next)) {
    // Adding 1 to the largest int32_t would overflow, so the search ends here.
    if (next == std::numeric_limits<int32_t>::max()) return -1;
    next = levels.GetNextLevelWithReward(next + 1);
  }
  return next;
}

std::vector<int32_t> StandardLevelProvider::GetLevelsWithRewards(int32_t fromLevelId, int32_t toLevelId) {
  std::vector<int32_t> levels;
  if (!_levelManager || !_levelManager->Levels()) return levels;
  const LevelModelCollection& collection = *_levelManager->Levels();
  // Both ends are inclusive: with rewards on 10, 20 and 30, none obtained, the range 5 to 20
  // yields 10 and 20, and 30 ends the loop.
  for (int32_t level = GetNextLevelWithReward(fromLevelId); level != -1 && level <= toLevelId;) {
    levels.push_back(level);
    if (level == std::numeric_limits<int32_t>::max()) break;
    level = collection.GetNextLevelWithReward(level + 1);
  }
  return levels;
}
