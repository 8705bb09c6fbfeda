#include "game/modes/LevelTrackingHandler.hpp"

#include "game/analytics/TrackingManager.hpp"
#include "game/model/RootServices.hpp"

LevelTrackingHandler::~LevelTrackingHandler() = default;

LevelTrackingHandler::LevelTrackingHandler(std::string levelType)
    : LevelTrackingHandler(std::move(levelType), RootServices::TryResolve<::TrackingManager>()) {}

void LevelTrackingHandler::LevelStart(const BoardPlayRecord&, bool firstTime, bool hasStarted,
                                      const std::string& city, int32_t level, int32_t levelModelIndex,
                                      const std::string& levelDay) {
  if (!_trackingManager) return;
  _trackingManager->LevelStart(_levelType, firstTime, hasStarted, city, level, levelModelIndex, levelDay, "",
                               0, 0, "", false, "");
}

void LevelTrackingHandler::LevelEnd(const BoardPlayRecord& board, bool firstTime, const std::string& city,
                                    int32_t level, int32_t levelModelIndex, int64_t levelPoints,
                                    int64_t totalPoints, BoardResult result, const std::string& levelDay,
                                    QuitReason quitReason) {
  if (!_trackingManager) return;
  _trackingManager->LevelEnd(board.WordStatistics, _levelType, firstTime, city, level, levelModelIndex,
                             levelPoints, totalPoints, result, board.TimePlayed, quitReason, levelDay, "", 0,
                             0, "", "");
}

void LevelTrackingHandler::WordFound(const BoardPlayRecord&, bool firstTime, const std::string& city,
                                     int32_t level, int32_t levelModelIndex, const std::string& word,
                                     const std::string& levelDay) {
  if (!_trackingManager) return;
  _trackingManager->WordFound(_levelType, firstTime, city, level, levelModelIndex, word, levelDay, "", "");
}

void LevelTrackingHandler::ChooseRegion(int64_t level, const std::string& regionNotSelect) {
  if (_trackingManager) _trackingManager->ChooseRegion(level, regionNotSelect);
}
