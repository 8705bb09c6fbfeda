#pragma once
#include <memory>

#include "game/board/ui/BaseBoardController.hpp"

class DailyPuzzleModel;

// The board of the puzzle of the day. For now it plays the puzzle's level as a plain board:
// no saved progress of its own, no butterfly, no tracking.
class DailyPuzzleBoardController : public BaseBoardController {
 public:
  DailyPuzzleBoardController(std::shared_ptr<DailyPuzzleModel> dailyPuzzle,
                             std::shared_ptr<::HintManager> hintManager,
                             ::BoardSceneController* boardSceneController);

  std::shared_ptr<SavedLevelModel> SavedLevelData() const override { return nullptr; }
  AdsSource GetAdsSource() const override;
  void Init(std::shared_ptr<BoardConfigData> config, std::shared_ptr<LevelModel> level,
            ::EventModeScreenHandlers& eventModeHandlers) override;
  void OnEnterLevel() override {}
  Lanternfold::Locale::LocalizeTextKey GetLevelLabel(const std::string& key) override;
  void ConfigureLevelLosePopup(LosePopupController& losePopup) override;
  void TrackLevelStart() override {}
  void TrackLevelEnd(BoardResult, ::QuitReason) override {}
  void TrackChooseRegion(const std::string&) override {}

  const std::shared_ptr<DailyPuzzleModel>& DailyPuzzle() const { return _dailyPuzzle; }

 private:
  std::shared_ptr<DailyPuzzleModel> _dailyPuzzle;
};
