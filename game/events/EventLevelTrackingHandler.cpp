/*
 * Reports level starts, level ends and found words of an event to the tracking manager. The three
 * methods fill their records from the arguments and add the event's id and a first-time flag, both
 * read from the player's record at the moment of the call. Without a tracking manager they return
 * before building anything.
 */
#include "game/events/EventLevelTrackingHandler.hpp"

#include "game/analytics/TrackingManager.hpp"
#include "game/events/PlayerEventLevelsModel.hpp"

EventLevelTrackingHandler::EventLevelTrackingHandler(std::shared_ptr<PlayerEventLevelsModel> record)
    : LevelTrackingHandler(Category), _record(std::move(record)) {}

bool EventLevelTrackingHandler::FirstTime(int32_t level) const {
  // True while the record is still below the level: with the record at 4, level 5 is a first time
  // and level 4 is not. The answer changes once the record moves up, so a level end reported after
  // that gives false. No record also gives false.
  return _record && _record->Level() < level;
}

std::string EventLevelTrackingHandler::EventId() const {
  // Without a record the id is empty and the report is still sent.
  return _record ? _record->EventId : std::string();
}

// The unnamed parameters belong to the shared handler interface and are not used for event levels;
// HasStarted is therefore sent as a fixed false.
void EventLevelTrackingHandler::LevelStart(const BoardPlayRecord&, bool, bool, const std::string&,
                                           int32_t level, int32_t levelModelIndex,
                                           const std::string& levelDay) {
  if (!Tracking()) return;
  Tracking()->Levels.LevelStart({.LevelType = Category,
                                 .FirstTime = FirstTime(level),
                                 .HasStarted = false,
                                 .Level = level,
                                 .LevelModelIndex = levelModelIndex,
                                 .LevelDay = levelDay,
                                 .EventId = EventId()});
}

void EventLevelTrackingHandler::LevelEnd(const BoardPlayRecord& board, bool, const std::string&,
                                         int32_t level, int32_t levelModelIndex, int64_t levelPoints,
                                         int64_t totalPoints, BoardResult result, const std::string& levelDay,
                                         QuitReason quitReason) {
  if (!Tracking()) return;
  // Designated initializers must follow the order in which the struct declares its members, so a
  // new field has to go in at its declared place. Word statistics and time played come from the
  // board, the rest from the arguments and the record.
  Tracking()->Levels.LevelEnd({.LevelType = Category,
                               .FirstTime = FirstTime(level),
                               .Level = level,
                               .LevelModelIndex = levelModelIndex,
                               .LevelDay = levelDay,
                               .EventId = EventId(),
                               .WordValidatorTracker = board.WordStatistics,
                               .LevelPoints = levelPoints,
                               .TotalPoints = totalPoints,
                               .Result = result,
                               .TimePlayed = board.TimePlayed,
                               .QuitReason = quitReason});
}

void EventLevelTrackingHandler::WordFound(const BoardPlayRecord&, bool, const std::string&, int32_t level,
                                          int32_t levelModelIndex, const std::string& word,
                                          const std::string& levelDay) {
  if (!Tracking()) return;
  // Sends one report per call, with no check here for a word reported before.
  Tracking()->Levels.WordFound({.LevelType = Category,
                                .FirstTime = FirstTime(level),
                                .Level = level,
                                .LevelModelIndex = levelModelIndex,
                                .LevelDay = levelDay,
                                .EventId = EventId(),
                                .Word = word});
}
