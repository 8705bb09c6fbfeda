#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/board/ui/BaseBoardController.hpp"
#include "game/model/WordData.hpp"
#include "game/modes/daily/DailyPuzzleRules.hpp"

class DailyPuzzleEndLevelPopupController;
class DailyPuzzleModel;
class PlayerDailyPuzzleModel;

// The board of the puzzle of the day. Its level is the puzzle's (from the bundle's daily level
// provider), its progress the player's daily-puzzle save; a butterfly sits on one hidden tile of
// one unfound word at a time, and the butterfly points it scores, not the words, make the
// puzzle's stars. It never counts as a first completion, and has no combos, travel points or
// bonus-words button. The rules are DailyPuzzleRules' (game/board); this board applies them.
class DailyPuzzleBoardController : public BaseBoardController {
 public:
  DailyPuzzleBoardController(std::shared_ptr<DailyPuzzleModel> dailyPuzzle,
                             std::shared_ptr<::HintManager> hintManager,
                             ::BoardSceneController* boardSceneController);

  // The saved level of the player's saved daily puzzle; none without one.
  std::shared_ptr<SavedLevelModel> SavedLevelData() const override;
  void FillGameTrackingInformation(Lanternfold::Attributes::AttrDic& gameData) override;
  AdsSource GetAdsSource() const override;
  // InvalidCastError, naming the provider's type, when the bundle's level provider is not a
  // DailyLevelProvider (a programming fault); the level given is not used.
  void Init(std::shared_ptr<BoardConfigData> config, std::shared_ptr<LevelModel> level,
            ::GameModeScreen& eventModeHandlers) override;
  // The saved puzzle restored (or a new one), no bonus words, the butterfly placed.
  void OnEnterLevel() override;
  // The bar's level label: the puzzle's day ("December 29"), not the daily level's number.
  static constexpr const char* kLevelLabelKey = "daily_puzzle_level_label";
  void OnLevelLoaded() override;
  // The background of the puzzle's weekday.
  bool HasOwnBackground() const override { return _dailyPuzzle != nullptr; }
  void LoadOwnBackground(BoardBackgroundLoader& loader) const override;
  // The key with the month's name key and the day of the month in digits.
  Lanternfold::Locale::LocalizeTextKey GetLevelLabel(const std::string& key) override;
  void ConfigureLevelLosePopup(LosePopupController& losePopup) override;
  void TrackLevelStart() override;
  // The quit reason given is not passed on.
  void TrackLevelEnd(BoardResult result, ::QuitReason quitReason) override;
  void TrackChooseRegion(const std::string&) override {}
  // Hints the butterfly's tile; false without a butterfly, so the power-up is not spent.
  bool HintPowerUp(const Engyn::Ref<Engyn::SceneObject>& origin) override;
  // Butterfly points for the words the tile completes, one less on a tile with an item.
  void OnPowerupCompleteWords(const std::vector<std::string>& completedWords, Tile& tile) override;
  void UpdateSavedLevelDataWithWord(const std::string& word) override;

  // The found words hold the starred word.
  bool IsStarredWordFound() const;
  // The butterfly stays on its word while that is unfound and has a hidden tile; else it goes to
  // a word drawn among the started ones first. Nothing when no word can take it.
  void PlaceStarCollectible();
  // The butterfly onto the word's first remaining hidden tile (an untouched word first shows its
  // first letter); false when the word has no hidden tile left for it.
  bool TryAddStarToWord(const WordData& word);
  // The tile holding the butterfly, row by row; none without one.
  Tile* GetStarTile() const;
  // The thresholds the player's butterfly points reach.
  int32_t CalculateAchievedRewardsForDailyPuzzle() const;
  // The stars gained added to the wallet, the finished record saved, then the popup set up.
  using BaseBoardController::ConfigureEndLevelPopup;
  void ConfigureEndLevelPopup(DailyPuzzleEndLevelPopupController& endLevelPopup);

  const std::shared_ptr<DailyPuzzleModel>& DailyPuzzle() const { return _dailyPuzzle; }
  const std::optional<WordData>& StarredWord() const { return _starredWord; }

 private:
  PlayerDailyPuzzleModel* DailyProgress() const;
  bool ApplyPlacement(const DailyPuzzleRules::ButterflyPlacement& placement);

  std::shared_ptr<DailyPuzzleModel> _dailyPuzzle;
  std::optional<WordData> _starredWord;
};
