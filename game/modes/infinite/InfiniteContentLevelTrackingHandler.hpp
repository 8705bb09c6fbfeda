#pragma once
#include "game/modes/LevelTrackingHandler.hpp"

// Random levels tracked under "infinite_content", with the base events only.
class InfiniteContentLevelTrackingHandler : public LevelTrackingHandler {
 public:
  static constexpr const char* Category = "infinite_content";

  InfiniteContentLevelTrackingHandler() : LevelTrackingHandler(Category) {}
  explicit InfiniteContentLevelTrackingHandler(std::shared_ptr<::TrackingManager> trackingManager)
      : LevelTrackingHandler(Category, std::move(trackingManager)) {}
};
