/*
 * Overrides the base tracking's start and end calls to add a funnel step to each, and leaves the
 * rest of the tracking to the base.
 */
#pragma once
#include "game/modes/LevelTrackingHandler.hpp"

// The campaign's tracking ("map"): the base events, and the funnel's start and end of each level.
class StandardLevelTrackingHandler : public LevelTrackingHandler {
 public:
  // Handed to the base constructor before this object's own part is built, which a static constant
  // allows.
  static constexpr const char* Category = "map";

  StandardLevelTrackingHandler() : LevelTrackingHandler(Category) {}
  // The manager is moved on to the base; no field here keeps it.
  explicit StandardLevelTrackingHandler(std::shared_ptr<::TrackingManager> trackingManager)
      : LevelTrackingHandler(Category, std::move(trackingManager)) {}

  void LevelStart(const BoardPlayRecord& board, bool firstTime, bool hasStarted, const std::string& city,
                  int32_t level, int32_t levelModelIndex, const std::string& levelDay) override;
  void LevelEnd(const BoardPlayRecord& board, bool firstTime, const std::string& city, int32_t level,
                int32_t levelModelIndex, int64_t levelPoints, int64_t totalPoints, BoardResult result,
                const std::string& levelDay, QuitReason quitReason) override;
};
