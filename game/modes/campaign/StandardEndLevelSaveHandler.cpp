/*
 * Records a won level with the player, then reports the total of completed levels over all
 * languages if the win raised it. The total is counted before and after the recording, and the two
 * counts decide whether anything is tracked.
 */
#include "game/modes/campaign/StandardEndLevelSaveHandler.hpp"

#include <algorithm>
#include <limits>

#include "game/analytics/TrackingManager.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguageModelCollection.hpp"
#include "game/model/LanguagesProgressionDataExtensions.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"

StandardEndLevelSaveHandler::StandardEndLevelSaveHandler()
    : StandardEndLevelSaveHandler(ModeServices::FromRoot()) {}

StandardEndLevelSaveHandler::StandardEndLevelSaveHandler(std::shared_ptr<PlayerModel> playerModel,
                                                         std::shared_ptr<TrackingManager> tracking,
                                                         std::shared_ptr<GameModel> gameModel)
    : _playerModel(std::move(playerModel)),
      _tracking(std::move(tracking)),
      _gameModel(std::move(gameModel)) {}

// Reads the player unchecked, so a caller tests it first, as OnLevelCompleted does. Without a game
// model both counts are 0: the level is recorded but nothing is tracked.
int64_t StandardEndLevelSaveHandler::TotalCompletedLevels() const {
  if (!_gameModel || !_gameModel->LanguageModelCollection()) return 0;
  return LanguagesProgressionDataExtensions::GetTotalCompletedLevelsAllLanguages(
      _playerModel->GetLanguagesProgressionData(), *_gameModel->LanguageModelCollection());
}

void StandardEndLevelSaveHandler::OnLevelCompleted(const LevelModel& levelModel) {
  if (!_playerModel) return;
  // Must be taken before LevelCompleted changes the progress. Going from 41 to 42 tracks 42; 42
  // and 42 tracks nothing.
  const int64_t before = TotalCompletedLevels();
  _playerModel->LevelCompleted(levelModel.Level());
  const int64_t after = TotalCompletedLevels();
  if (after > before && _tracking)
    _tracking->Levels.TrackTotalLevelsCompleted(
        static_cast<int32_t>(std::min<int64_t>(after, std::numeric_limits<int32_t>::max())));
}
