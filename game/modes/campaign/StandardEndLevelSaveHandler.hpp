#pragma once
#include <memory>

#include "game/modes/IEndLevelSaveHandler.hpp"
#include "game/modes/ModeServices.hpp"

class GameModel;
class PlayerModel;
class TrackingManager;

// Records a won campaign level and tracks the player's new total of completed levels when it grew
// (a replay tracks nothing).
class StandardEndLevelSaveHandler : public IEndLevelSaveHandler {
 public:
  // The player, the analytics and the game model (its languages) of the services root.
  StandardEndLevelSaveHandler();
  explicit StandardEndLevelSaveHandler(const ModeServices& services)
      : StandardEndLevelSaveHandler(services.Player, services.Tracking, services.Game) {}
  StandardEndLevelSaveHandler(std::shared_ptr<PlayerModel> playerModel,
                              std::shared_ptr<TrackingManager> tracking,
                              std::shared_ptr<GameModel> gameModel);
  void OnLevelCompleted(const LevelModel& levelModel) override;

 private:
  int64_t TotalCompletedLevels() const;

  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<TrackingManager> _tracking;
  std::shared_ptr<GameModel> _gameModel;
};
