#pragma once
#include "game/model/RawPlayerSection.hpp"

// The notification-permission popup's state, section "game_notification" ({"rewarded",
// "timestamp_to_appear", "level_to_appear"}); kept as read until notifications are installed.
class GameNotificationPlayerModel : public Engyn::Object {
 public:
  static constexpr const char* kKey = "game_notification";
  static constexpr const char* kAcceptedPrefsKey = "accepted";

  explicit GameNotificationPlayerModel(const Lanternfold::Attributes::AttrDic& dic) : Section(dic, kKey) {}
  // Writes the section, and stores the accepted flag in the preferences.
  void Serialize(Lanternfold::Attributes::AttrDic& attrDic) const;

  // The player accepted notifications.
  bool Accepted = false;
  RawPlayerSection Section;
};
