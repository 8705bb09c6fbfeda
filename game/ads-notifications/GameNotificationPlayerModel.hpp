#pragma once
#include "game/model/IPlayerSection.hpp"
#include "game/model/RawPlayerSection.hpp"
#include "platform/engyn/core/Object.hpp"

// The notification-permission popup's state, section "game_notification" ({"rewarded",
// "timestamp_to_appear", "level_to_appear"}); kept as read until notifications are installed.
// Registered by the ads and notifications installer.
class GameNotificationPlayerModel : public Engyn::Object, public IPlayerSection {
 public:
  static constexpr const char* kKey = "game_notification";
  static constexpr const char* kAcceptedPrefsKey = "accepted";

  GameNotificationPlayerModel() = default;
  explicit GameNotificationPlayerModel(const Lanternfold::Attributes::AttrDic& dic)
      : Section(dic, kKey), _read(true) {}
  // Writes the section, and stores the accepted flag in the preferences.
  void Serialize(Lanternfold::Attributes::AttrDic& attrDic) const;

  std::string_view Key() const override { return kKey; }
  int32_t SaveOrder() const override;
  // Every parse reads it afresh; the accepted flag starts unset.
  void Read(const Lanternfold::Attributes::AttrDic& document) override;
  // Nothing until a parse has read it.
  void Write(Lanternfold::Attributes::AttrDic& document) const override;

  // The player accepted notifications.
  bool Accepted = false;
  RawPlayerSection Section;

 private:
  bool _read = false;
};
