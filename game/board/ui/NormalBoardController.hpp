#pragma once
#include <memory>

#include "game/board/ui/BaseBoardController.hpp"

class FinishedLevelModel;
class MapModel;

// The board of campaign and infinite-content levels (and the base of the duel and trivia
// boards): a repeat below the next level, the saved level in progress, the finished-level
// record with its bonus words and collected rewards, the level label and the level's tracking,
// with the map cell's name as the city.
class NormalBoardController : public BaseBoardController {
 public:
  NormalBoardController(std::shared_ptr<::HintManager> hintManager,
                        ::BoardSceneController* boardSceneController, bool isInfiniteContent = false);

  std::shared_ptr<SavedLevelModel> SavedLevelData() const override;
  void FillGameTrackingInformation(Lanternfold::Attributes::AttrDic& gameData) override;
  AdsSource GetAdsSource() const override;
  void Init(std::shared_ptr<BoardConfigData> config, std::shared_ptr<LevelModel> level,
            ::GameModeScreen& eventModeHandlers) override;
  void OnEnterLevel() override;
  Lanternfold::Locale::LocalizeTextKey GetLevelLabel(const std::string& key) override;
  void ConfigureLevelLosePopup(LosePopupController& losePopup) override;
  void TrackLevelStart() override;
  void TrackLevelEnd(BoardResult result, ::QuitReason quitReason) override;
  void TrackChooseRegion(const std::string& regionNotSelect) override;
  int32_t GetAdsCurrentLevel() const override;
  void UpdateSavedLevelDataWithWord(const std::string& word) override;
  void UpdateFinishedLevelData(Tile& tile, CollectibleType collectibleType) override;
  void OnVideoAdsStateUpdated(AdState oldState, AdState newState) override;

  const std::shared_ptr<FinishedLevelModel>& FinishedLevel() const { return _finishedLevelModel; }
  const std::shared_ptr<::MapModel>& MapModel() const { return _mapModel; }

 protected:
  // The name of the map cell that holds the level; "" when the map has none for it.
  std::string City() const;
  std::string CellNameKey() const;
  bool CanSaveLoadLevel() const;

 private:
  std::shared_ptr<::MapModel> _mapModel;
  std::shared_ptr<FinishedLevelModel> _finishedLevelModel;
};
