#pragma once
#include "game/modes/LevelTrackingHandler.hpp"

// Daily puzzles tracked under "daily_puzzle", with the base events only.
class DailyLevelTrackingHandler : public LevelTrackingHandler {
 public:
  static constexpr const char* Category = "daily_puzzle";

  DailyLevelTrackingHandler() : LevelTrackingHandler(Category) {}
  explicit DailyLevelTrackingHandler(std::shared_ptr<::TrackingManager> trackingManager)
      : LevelTrackingHandler(Category, std::move(trackingManager)) {}
};
