/*
 * Declares the key names and the two conversions for the settings; it holds no state, so one
 * parser can serve several players.
 */
#pragma once
#include <memory>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/PlayerSettings.hpp"

// The player section "settings".
class PlayerSettingsParser {
 public:
  // These strings are the saved format: after a rename, older saves fall back to the default for
  // that switch.
  static constexpr const char* kNotificationKey = "notification_setting";
  static constexpr const char* kMusicKey = "music_setting";
  static constexpr const char* kSfxKey = "sfx_setting";
  static constexpr const char* kSaveBatteryKey = "save_battery_setting";
  static constexpr const char* kVibrationKey = "vibration_setting";

  // The defaults, each replaced by its key when present.
  std::shared_ptr<PlayerSettings> Deserialize(const Lanternfold::Attributes::AttrDic& data) const;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> Serialize(
      const PlayerSettings& playerSettings) const;

 private:
  // Changes the field in place through the reference.
  static void SetSetting(bool& field, const char* key, const Lanternfold::Attributes::AttrDic& data);
};
