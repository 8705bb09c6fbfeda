#pragma once
#include <cstdint>
#include <string>

// Where the profile editor was opened from, as the tracking names it.
enum class PlayerNameEditionSource : int32_t {
  Unknown = 0,
  FromRankings = 1,
  FromAvatarReward = 2,
  FromPlayerProfile = 3,
  FromPlayerProfileFirstTime = 4,
  FromMultiplayer = 5,
  FromEvent = 6
};

// The profile's tracking events.
class IProfileTrackingManager {
 public:
  virtual ~IProfileTrackingManager() = default;
  virtual void TrackPlayerNameSetting(PlayerNameEditionSource source, bool firstTime) = 0;
  virtual void TrackPlayerAvatarSetting(PlayerNameEditionSource source, const std::string& avatarId) = 0;
};
