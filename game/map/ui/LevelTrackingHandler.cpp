// With the board controller it reads (its word statistics, its time played), among the scene code.
#include "game/map/LevelTrackingHandler.hpp"

#include "game/analytics/TrackingManager.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/model/RootServices.hpp"

LevelTrackingHandler::~LevelTrackingHandler() = default;

// Resolves the tracking manager from RootServices and hands it to the two-argument constructor, so
// the object can also be built with a manager passed in directly.
LevelTrackingHandler::LevelTrackingHandler(std::string levelType)
    : LevelTrackingHandler(std::move(levelType), RootServices::TryResolve<::TrackingManager>()) {}

void LevelTrackingHandler::LevelStart(BaseBoardController&, bool firstTime, bool hasStarted,
                                      const std::string& city, int32_t level, int32_t levelModelIndex,
                                      const std::string& levelDay) {
  // Without a tracking manager the event is dropped silently, here and in the other three methods,
  // so callers need no check of their own.
  if (!_trackingManager) return;
  _trackingManager->LevelStart(_levelType, firstTime, hasStarted, city, level, levelModelIndex, levelDay, "",
                               0, 0, "", false, "");
}

// Reads the word statistics and TimePlayed from the board at the moment of the call, so call it
// while the board still holds the finished level's values. The statistics go out as a raw pointer,
// which gives the receiver no share in their ownership.
void LevelTrackingHandler::LevelEnd(BaseBoardController& boardController, bool firstTime,
                                    const std::string& city, int32_t level, int32_t levelModelIndex,
                                    int64_t levelPoints, int64_t totalPoints, BoardResult result,
                                    const std::string& levelDay, QuitReason quitReason) {
  if (!_trackingManager) return;
  _trackingManager->LevelEnd(boardController.WordValidatorTracker().get(), _levelType, firstTime, city, level,
                             levelModelIndex, levelPoints, totalPoints, result, boardController.TimePlayed,
                             quitReason, levelDay, "", 0, 0, "", "");
}

void LevelTrackingHandler::WordFound(BaseBoardController&, bool firstTime, const std::string& city,
                                     int32_t level, int32_t levelModelIndex, const std::string& word,
                                     const std::string& levelDay) {
  if (!_trackingManager) return;
  _trackingManager->WordFound(_levelType, firstTime, city, level, levelModelIndex, word, levelDay, "", "");
}

// Unlike the other events, this one is sent without the level type.
void LevelTrackingHandler::ChooseRegion(int64_t level, const std::string& regionNotSelect) {
  if (_trackingManager) _trackingManager->ChooseRegion(level, regionNotSelect);
}
