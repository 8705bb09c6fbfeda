#pragma once
#include "game/modes/ui/IGameModeFactory.hpp"

// The rules of a level by its type: the daily puzzle's, the giant board's, trivia's, and the
// classic rules for normal, bomb and squirrel levels (and, with an error, for any other type).
class StandardGameModeFactory : public IGameModeFactory {
 public:
  static constexpr const char* UnknownTypeText = "StandardGameModeFactory: no game mode for level type ";

  std::shared_ptr<GameModeManager> CreateGameModeManager(const LevelModel& levelModel,
                                                         BaseBoardController& baseBoardController) override;
};
