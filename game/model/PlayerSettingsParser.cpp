/*
 * Converts the settings between the saved dictionary and a PlayerSettings object, one boolean per
 * key. Reading starts from a default object, so a partial section is enough.
 */
#include "game/model/PlayerSettingsParser.hpp"

#include "framework/attributes/AttrValue.hpp"

using namespace Lanternfold::Attributes;

std::shared_ptr<PlayerSettings> PlayerSettingsParser::Deserialize(const AttrDic& data) const {
  auto settings = std::make_shared<PlayerSettings>();
  SetSetting(settings->NotificationsEnabled, kNotificationKey, data);
  SetSetting(settings->MusicEnabled, kMusicKey, data);
  SetSetting(settings->SfxEnabled, kSfxKey, data);
  SetSetting(settings->SaveBatteryEnabled, kSaveBatteryKey, data);
  SetSetting(settings->VibrationEnabled, kVibrationKey, data);
  return settings;
}

// Writes every switch, even one still at its default, so a saved choice does not depend on later
// defaults.
AttrPtr<AttrDic> PlayerSettingsParser::Serialize(const PlayerSettings& playerSettings) const {
  auto out = MakeAttr<AttrDic>();
  out->SetValue(kNotificationKey, playerSettings.NotificationsEnabled);
  out->SetValue(kMusicKey, playerSettings.MusicEnabled);
  out->SetValue(kSfxKey, playerSettings.SfxEnabled);
  out->SetValue(kSaveBatteryKey, playerSettings.SaveBatteryEnabled);
  out->SetValue(kVibrationKey, playerSettings.VibrationEnabled);
  return out;
}

// Leaves the field as it was when the key is absent, which is how the defaults survive.
void PlayerSettingsParser::SetSetting(bool& field, const char* key, const AttrDic& data) {
  if (data.ContainsKey(key)) field = data.GetValue(key)->ToBool();
}
