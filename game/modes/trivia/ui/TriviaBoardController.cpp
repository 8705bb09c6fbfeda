#include "game/modes/trivia/ui/TriviaBoardController.hpp"

#include "game/board/ui/BaseBoardAnimationManager.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/board/ui/ComboController.hpp"
#include "game/modes/trivia/TriviaMode.hpp"

TriviaBoardController::TriviaBoardController(std::shared_ptr<::HintManager> hintManager,
                                             ::BoardSceneController* boardSceneController)
    : NormalBoardController(std::move(hintManager), boardSceneController) {
  Model().SetCurrentGameType(GameType::TRIVIA);
  Model().SetModeTraits(TriviaModeTraits);
}

void TriviaBoardController::Init(std::shared_ptr<BoardConfigData> config, std::shared_ptr<LevelModel> level,
                                 ::GameModeScreen& eventModeHandlers) {
  NormalBoardController::Init(std::move(config), std::move(level), eventModeHandlers);
  if (Config() && Config()->ComboController) Config()->ComboController->SetEnabled(false);
}

void TriviaBoardController::FailLevel() {
  if (Reveal.WordFoundAnimPlaying()) return;
  if (const auto& animations = BaseBoardAnimationManager(); animations && animations->IsPlayingFinishLevel())
    return;
  NormalBoardController::FailLevel();
}
