#pragma once
#include <memory>

#include "game/modes/EndLevelPopupHandler.hpp"
#include "game/modes/ModeServices.hpp"

class LevelManager;
class MapModel;
class PlayerModel;

// The campaign's end of level: the level's chapter reward while the player has not had it, and the
// next level from the popup until the campaign's last.
class StandardEndLevelPopupHandler : public EndLevelPopupHandler {
 public:
  // The campaign map, the player and the level manager of the services root.
  StandardEndLevelPopupHandler();
  explicit StandardEndLevelPopupHandler(const ModeServices& services)
      : StandardEndLevelPopupHandler(services.Map, services.Player, services.Levels) {}
  StandardEndLevelPopupHandler(std::shared_ptr<MapModel> mapModel, std::shared_ptr<PlayerModel> playerModel,
                               std::shared_ptr<LevelManager> levelManager)
      : _mapModel(std::move(mapModel)),
        _playerModel(std::move(playerModel)),
        _levelManager(std::move(levelManager)) {}

  bool DoesLevelHasReward(const LevelModelShared& levelModel) override;
  bool DoesLevelHasReward(const DailyPuzzleModel&) override { return false; }
  std::shared_ptr<ResourcePool> GetReward(const LevelModel& levelModel) override;
  void OnRewarded(const LevelModel& levelModel) override;
  // Below the campaign's last level, replayed or not.
  bool CanPlayNextLevel(const LevelModel& levelModel, bool firstTimeCompleted) override;

 private:
  std::shared_ptr<MapModel> _mapModel;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<LevelManager> _levelManager;
};
