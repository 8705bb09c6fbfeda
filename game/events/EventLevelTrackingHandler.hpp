/*
 * Reports event level starts, ends and found words through the shared level tracking base, which
 * receives the fixed category and the tracking manager, while this class keeps the player's event
 * levels record.
 */
#pragma once
#include <memory>

#include "game/modes/LevelTrackingHandler.hpp"

// A forward declaration is enough, since a shared_ptr can hold, move and destroy its object
// through a type left incomplete here.
class PlayerEventLevelsModel;

// A level event's levels tracked under "event" with the event's identifier: a first time is a
// level above the record's, and a start never counts as resumed.
class EventLevelTrackingHandler : public LevelTrackingHandler {
 public:
  static constexpr const char* Category = "event";

  explicit EventLevelTrackingHandler(std::shared_ptr<PlayerEventLevelsModel> record);
  // Takes the tracking manager from the caller. The base is built before _record, and each pointer
  // is moved into its own place.
  EventLevelTrackingHandler(std::shared_ptr<PlayerEventLevelsModel> record,
                            std::shared_ptr<::TrackingManager> trackingManager)
      : LevelTrackingHandler(Category, std::move(trackingManager)), _record(std::move(record)) {}

  void LevelStart(const BoardPlayRecord& board, bool firstTime, bool hasStarted, const std::string& city,
                  int32_t level, int32_t levelModelIndex, const std::string& levelDay) override;
  void LevelEnd(const BoardPlayRecord& board, bool firstTime, const std::string& city, int32_t level,
                int32_t levelModelIndex, int64_t levelPoints, int64_t totalPoints, BoardResult result,
                const std::string& levelDay, QuitReason quitReason) override;
  void WordFound(const BoardPlayRecord& board, bool firstTime, const std::string& city, int32_t level,
                 int32_t levelModelIndex, const std::string& word, const std::string& levelDay) override;

 private:
  bool FirstTime(int32_t level) const;
  std::string EventId() const;

  // Shared ownership keeps the record alive as long as the handler.
  std::shared_ptr<PlayerEventLevelsModel> _record;
};
