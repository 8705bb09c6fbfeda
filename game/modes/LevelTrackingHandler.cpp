/*
 * Turns a mode's level calls into events on the analytics manager's level tracker, stamping the
 * start, end and word events with the category given at construction. The manager is looked up
 * once, when the handler is made, or passed in, and is kept for the handler's lifetime. Without
 * one each call returns quietly, so callers need no check of their own.
 */
#include "game/modes/LevelTrackingHandler.hpp"

#include "game/analytics/TrackingManager.hpp"
#include "game/model/RootServices.hpp"

LevelTrackingHandler::~LevelTrackingHandler() = default;

// Looked up: every mode's bundle makes its tracking handler bare, with no services at hand.
LevelTrackingHandler::LevelTrackingHandler(std::string levelType)
    : LevelTrackingHandler(std::move(levelType), RootServices::TryResolve<::TrackingManager>()) {}

// The board record goes unused here but stays in the signature, so an override can read it.
void LevelTrackingHandler::LevelStart(const BoardPlayRecord&, bool firstTime, bool hasStarted,
                                      const std::string& city, int32_t level, int32_t levelModelIndex,
                                      const std::string& levelDay) {
  if (!_trackingManager) return;
  // Designated initializers must follow the order in which the event's fields are declared, so a
  // field added to the event goes in at the matching place here.
  _trackingManager->Levels.LevelStart({.LevelType = _levelType,
                                       .FirstTime = firstTime,
                                       .HasStarted = hasStarted,
                                       .City = city,
                                       .Level = level,
                                       .LevelModelIndex = levelModelIndex,
                                       .LevelDay = levelDay});
}

// The word statistics travel as the raw pointer from the board's record, null when the board has
// none, so they must outlive this call. The two point counts are neighbours of the same type:
// swapping them at a call still compiles.
void LevelTrackingHandler::LevelEnd(const BoardPlayRecord& board, bool firstTime, const std::string& city,
                                    int32_t level, int32_t levelModelIndex, int64_t levelPoints,
                                    int64_t totalPoints, BoardResult result, const std::string& levelDay,
                                    QuitReason quitReason) {
  if (!_trackingManager) return;
  _trackingManager->Levels.LevelEnd({.LevelType = _levelType,
                                     .FirstTime = firstTime,
                                     .City = city,
                                     .Level = level,
                                     .LevelModelIndex = levelModelIndex,
                                     .LevelDay = levelDay,
                                     .WordValidatorTracker = board.WordStatistics,
                                     .LevelPoints = levelPoints,
                                     .TotalPoints = totalPoints,
                                     .Result = result,
                                     .TimePlayed = board.TimePlayed,
                                     .QuitReason = quitReason});
}

// The word comes before the level day here, and both are strings, so a swapped call compiles too.
void LevelTrackingHandler::WordFound(const BoardPlayRecord&, bool firstTime, const std::string& city,
                                     int32_t level, int32_t levelModelIndex, const std::string& word,
                                     const std::string& levelDay) {
  if (!_trackingManager) return;
  _trackingManager->Levels.WordFound({.LevelType = _levelType,
                                      .FirstTime = firstTime,
                                      .City = city,
                                      .Level = level,
                                      .LevelModelIndex = levelModelIndex,
                                      .LevelDay = levelDay,
                                      .Word = word});
}

// This event carries no level type, unlike the other three.
void LevelTrackingHandler::ChooseRegion(int64_t level, const std::string& regionNotSelect) {
  if (_trackingManager) _trackingManager->Levels.ChooseRegion(level, regionNotSelect);
}
