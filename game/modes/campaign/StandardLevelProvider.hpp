#pragma once
#include <memory>

#include "game/modes/LevelProvider.hpp"
#include "game/modes/ModeServices.hpp"
#include "platform/engyn/core/Object.hpp"

class LevelManager;
class MapModel;
class PlayerModel;

// The campaign's levels: the player's current level next, the level manager's levels and
// variants, the map cell around a level as its chapter, and the levels whose reward is still to
// be had. Without a player, levels or map (a tool, a test) it answers neutrally: level 1 next, no
// level model, variant 0, each level a chapter of its own, no rewarding levels.
class StandardLevelProvider : public Engyn::Object, public LevelProvider {
 public:
  // The player model and the level manager of the services root, when there is one.
  StandardLevelProvider();
  StandardLevelProvider(std::shared_ptr<PlayerModel> playerModel, std::shared_ptr<LevelManager> levelManager);
  explicit StandardLevelProvider(const ModeServices& services)
      : StandardLevelProvider(services.Player, services.Levels) {}
  // The map whose cells are the chapters; the campaign map of the services root when none is set
  // (looked up at use: the map itself is built with this provider). Held weakly for that reason.
  void SetMapModel(const std::shared_ptr<MapModel>& mapModel) { _mapModel = mapModel; }

  int32_t NextLevel() const override;
  std::shared_ptr<LevelModel> GetLevel(int32_t currentLevel, int32_t currentLevelModelIndex) override;
  int32_t GetNextModelIndexToPlay(int32_t currentLevel, int32_t currentLevelModelIndex) override;
  std::pair<int32_t, int32_t> GetFirstAndLastLevelInChapter(int32_t currentLevel) override;
  std::vector<int32_t> GetLevelsWithRewards(int32_t fromLevelId, int32_t toLevelId) override;
  // The first level at or after `level` with a reward the player has not obtained; -1 when none.
  int32_t GetNextLevelWithReward(int32_t level) const;

 private:
  std::shared_ptr<MapModel> Map();

  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<LevelManager> _levelManager;
  std::weak_ptr<MapModel> _mapModel;
};
