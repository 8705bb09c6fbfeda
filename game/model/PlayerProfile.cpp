/*
 * Takes the loaded profile values over from the init data and keeps the settings pointer non-null.
 */
#include "game/model/PlayerProfile.hpp"

#include "game/model/PlayerInitData.hpp"
#include "game/model/PlayerSettings.hpp"

PlayerProfile::PlayerProfile() : _settings(std::make_shared<PlayerSettings>()) {}

// Moves strings, lists and settings out of the init data, so those members must not be read from
// it afterwards.
void PlayerProfile::Init(PlayerInitData& d) {
  _avatarId = std::move(d.AvatarId);
  // Through the setter, so missing settings become defaults.
  SetSettings(std::move(d.PlayerSettings));
  _gdprVersion = d.GDPRVersion;
  _triggeredTutorialsCompleted = std::move(d.TriggeredTutorialsCompleted);
  SharePopupLastShown = d.SharePopupLastShown;
  _lastConfigVersionUsed = d.LastConfigVersionUsed;
  _lastSaveTimestamp = d.LastSaveTimestamp;
  _timeResourcesLastSaveTimestamp = d.TimeResourcesLastSaveTimestamp;
  _screenShotIndex = d.ScreenShotIndex;
}

void PlayerProfile::SetSettings(std::shared_ptr<PlayerSettings> settings) {
  _settings = settings ? std::move(settings) : std::make_shared<PlayerSettings>();
  _stamp.Touch();
}
