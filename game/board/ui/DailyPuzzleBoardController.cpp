/*
 * Sets up the shared board for the daily puzzle: it marks the game type on construction, hands the
 * config and level to the base in Init, and answers the base's questions about ads, labels and the
 * lose popup.
 */
#include "game/board/ui/DailyPuzzleBoardController.hpp"

#include "game/ads-notifications/AdsSource.hpp"
#include "game/board-screens/ui/LosePopupController.hpp"
#include "game/model/LevelModel.hpp"

DailyPuzzleBoardController::DailyPuzzleBoardController(std::shared_ptr<DailyPuzzleModel> dailyPuzzle,
                                                       std::shared_ptr<::HintManager> hintManager,
                                                       ::BoardSceneController* boardSceneController)
    : BaseBoardController(std::move(hintManager), boardSceneController),
      _dailyPuzzle(std::move(dailyPuzzle)) {
  Model().SetCurrentGameType(GameType::DAILY_PUZZLE);
}

AdsSource DailyPuzzleBoardController::GetAdsSource() const {
  return AdsSource::DailyPuzzle;
}

void DailyPuzzleBoardController::Init(std::shared_ptr<BoardConfigData> config,
                                      std::shared_ptr<LevelModel> level,
                                      ::EventModeScreenHandlers& eventModeHandlers) {
  // Config and level are stored before CommonInit, so the common setup runs with this puzzle's
  // data in place.
  SetConfig(std::move(config));
  Model().SetLevel(std::move(level));
  CommonInit(eventModeHandlers);
}

Lanternfold::Locale::LocalizeTextKey DailyPuzzleBoardController::GetLevelLabel(const std::string& key) {
  return Lanternfold::Locale::LocalizeTextKey(key);
}

void DailyPuzzleBoardController::ConfigureLevelLosePopup(LosePopupController& losePopup) {
  // Without a level or its shared data the popup gets an empty text id instead of a null access.
  const auto& shared = Model().Level() ? Model().Level()->SharedData() : nullptr;
  losePopup.Init(this, shared ? shared->ModeLoseTid : std::string());
}
