#pragma once
#include <memory>

#include "game/modes/DefaultLevelProvider.hpp"
#include "game/modes/ModeServices.hpp"

class LevelManager;
class PlayerModel;

// The next random level of the player's order, always its first variant.
class InfiniteContentLevelProvider : public DefaultLevelProvider {
 public:
  // The player model and the level manager of the services root.
  InfiniteContentLevelProvider();
  InfiniteContentLevelProvider(std::shared_ptr<PlayerModel> playerModel,
                               std::shared_ptr<LevelManager> levelManager)
      : _playerModel(std::move(playerModel)), _levelManager(std::move(levelManager)) {}
  explicit InfiniteContentLevelProvider(const ModeServices& services)
      : InfiniteContentLevelProvider(services.Player, services.Levels) {}

  // LevelModel::kInvalidLevelNumber without a player or infinite content.
  int32_t NextLevel() const override;
  // Variant 0 of NextLevel, whatever is asked.
  std::shared_ptr<LevelModel> GetLevel(int32_t currentLevel, int32_t currentLevelModelIndex) override;

 private:
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<LevelManager> _levelManager;
};
