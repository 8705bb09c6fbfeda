#pragma once
#include <memory>

class BaseBoardController;
class GameModeManager;
class LevelModel;

// Builds the game-mode rules of a level; the board keeps the mode it is given.
class IGameModeFactory {
 public:
  virtual ~IGameModeFactory() = default;
  virtual std::shared_ptr<GameModeManager> CreateGameModeManager(
      const LevelModel& levelModel, BaseBoardController& baseBoardController) = 0;
};
