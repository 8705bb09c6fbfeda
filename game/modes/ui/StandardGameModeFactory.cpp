// Each mode is made over the board controller, so the factory lives among the scene code.
#include "game/modes/ui/StandardGameModeFactory.hpp"

#include <string>

#include "framework/base/Log.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/features/ui/TriviaQuestionsPanelController.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/LevelModelShared.hpp"
#include "game/modes/campaign/ClassicGameModeManager.hpp"
#include "game/modes/daily/DailyPuzzleGameModeManager.hpp"
#include "game/modes/giant/GiantGameModeManager.hpp"
#include "game/modes/giant/ui/GiantViewController.hpp"
#include "game/modes/trivia/TriviaGameModeManager.hpp"

std::shared_ptr<GameModeManager> StandardGameModeFactory::CreateGameModeManager(
    const LevelModel& levelModel, BaseBoardController& baseBoardController) {
  const LevelType type = levelModel.SharedData() ? levelModel.SharedData()->Type : LevelType::NORMAL;
  switch (type) {
    case LevelType::DAILY_PUZZLE:
      return std::make_shared<DailyPuzzleGameModeManager>(baseBoardController.Model());
    case LevelType::BOMB:
    case LevelType::NORMAL:
    case LevelType::SQUIRREL:
      return std::make_shared<ClassicGameModeManager>(baseBoardController.Model());
    case LevelType::GIANT:
      return std::make_shared<GiantGameModeManager>(
          baseBoardController.Model(), [&baseBoardController](GiantGameModeManager& mode) {
            return std::make_unique<GiantViewController>(mode, baseBoardController);
          });
    case LevelType::TRIVIA: {
      auto mode = std::make_shared<TriviaGameModeManager>(baseBoardController.Model());
      // Given now: the board lays its tiles out as soon as its mode is made, before the trivia
      // board configures the rest, and they belong below the question.
      const auto& config = baseBoardController.Config();
      if (config && config->TriviaQuestionsPanelController)
        mode->TriviaView().SetBackBoard(config->TriviaQuestionsPanelController->BackBoard());
      return mode;
    }
  }
  Lanternfold::Base::Log::e(std::string(UnknownTypeText) + std::to_string(static_cast<int32_t>(type)));
  return std::make_shared<ClassicGameModeManager>(baseBoardController.Model());
}
