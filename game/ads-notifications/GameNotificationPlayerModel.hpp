#pragma once
#include <cstdint>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/IPlayerSection.hpp"
#include "game/model/RawPlayerSection.hpp"
#include "platform/engyn/core/Object.hpp"

// The notification-permission popup's state: whether this device accepted (the engine preference
// "accepted", 1 = accepted), and in the save's section "game_notification" ({"rewarded",
// "timestamp_to_appear", "level_to_appear"}) whether the reward was given and when the popup may
// come back after a refusal. A value of the wrong kind reads as its default with one warning;
// keys the section did not hold are written only once they are set. Registered by the ads and
// notifications installer.
class GameNotificationPlayerModel : public Engyn::Object, public IPlayerSection {
 public:
  static constexpr const char* kKey = "game_notification";
  static constexpr const char* kAcceptedPrefsKey = "accepted";
  static constexpr const char* kRewardedKey = "rewarded";
  static constexpr const char* kTimestampToAppearKey = "timestamp_to_appear";
  static constexpr const char* kLevelToAppearKey = "level_to_appear";

  GameNotificationPlayerModel() = default;
  // The whole save document; missing values read as false and 0.
  explicit GameNotificationPlayerModel(const Lanternfold::Attributes::AttrDic& dic) { Read(dic); }
  // Writes the section, and stores the accepted flag in the preferences.
  void Serialize(Lanternfold::Attributes::AttrDic& attrDic) const;

  std::string_view Key() const override { return kKey; }
  int32_t SaveOrder() const override;
  // Every parse reads it afresh, the accepted flag from this device's preferences.
  void Read(const Lanternfold::Attributes::AttrDic& document) override;
  // Nothing until a parse has read it.
  void Write(Lanternfold::Attributes::AttrDic& document) const override;

  bool Accepted = false;
  int32_t LevelToAppear = 0;
  bool Rewarded = false;
  // Server time, in seconds.
  int64_t TimestampToAppear = 0;

 private:
  // The section as read, so keys of other versions survive a save.
  RawPlayerSection _section;
  bool _read = false;
};
