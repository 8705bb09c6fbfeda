#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/model/ChangeStamp.hpp"

class PlayerSettings;
struct PlayerInitData;

// Who the player is and the run's bookkeeping: avatar, settings, the privacy terms accepted, the
// tutorials done, the time stamps of the last save and configuration, the share counters.
class PlayerProfile {
 public:
  PlayerProfile();
  PlayerProfile(const PlayerProfile&) = delete;
  PlayerProfile& operator=(const PlayerProfile&) = delete;

  void Init(PlayerInitData& data);

  const std::string& AvatarId() const { return _avatarId; }
  void SetAvatarId(std::string id) {
    _avatarId = std::move(id);
    _stamp.Touch();
  }
  const std::shared_ptr<PlayerSettings>& Settings() const { return _settings; }
  // A null settings record is replaced by the defaults.
  void SetSettings(std::shared_ptr<PlayerSettings> settings);
  int32_t GDPRVersion() const { return _gdprVersion; }
  void SetGDPRVersion(int32_t version) {
    _gdprVersion = version;
    _stamp.Touch();
  }
  std::vector<std::string>& TriggeredTutorialsCompleted() { return _triggeredTutorialsCompleted; }
  const std::vector<std::string>& TriggeredTutorialsCompleted() const { return _triggeredTutorialsCompleted; }
  int64_t LastConfigVersionUsed() const { return _lastConfigVersionUsed; }
  int64_t LastSaveTimestamp() const { return _lastSaveTimestamp; }
  void SetLastSaveTimestamp(int64_t value) { _lastSaveTimestamp = value; }
  int64_t TimeResourcesLastSaveTimestamp() const { return _timeResourcesLastSaveTimestamp; }
  void SetTimeResourcesLastSaveTimestamp(int64_t value) { _timeResourcesLastSaveTimestamp = value; }
  int32_t ScreenShotIndex() const { return _screenShotIndex; }
  void SetScreenShotIndex(int32_t value) {
    _screenShotIndex = value;
    _stamp.Touch();
  }
  // When a setter above last changed the profile (the save time stamps do not count).
  uint64_t ChangeStampValue() const { return _stamp.Value(); }
  int64_t SharePopupLastShown = 0;

 private:
  std::string _avatarId;
  std::shared_ptr<PlayerSettings> _settings;
  int32_t _gdprVersion = 0;
  std::vector<std::string> _triggeredTutorialsCompleted;
  int64_t _lastConfigVersionUsed = 0;
  int64_t _lastSaveTimestamp = 0;
  int64_t _timeResourcesLastSaveTimestamp = 0;
  int32_t _screenShotIndex = 0;
  ChangeStamp _stamp;
};
