#pragma once
#include <string>

// Where the achievements screen was opened from, as tracked.
class AchievementOpenSource {
 public:
  static constexpr const char* BUTTON_SAGA_MAP = "button_saga_map";
  static constexpr const char* NOTIFICATION = "notification";
};

class IAchievementsTrackingManager {
 public:
  virtual ~IAchievementsTrackingManager() = default;
  virtual void TrackOpenAchievementsScreen(const std::string& source) = 0;
};
