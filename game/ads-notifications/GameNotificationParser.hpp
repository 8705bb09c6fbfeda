#pragma once
#include "framework/attributes/Attr.hpp"
#include "game/ads-notifications/GameNotificationData.hpp"

// Reads one notification row ({"time", "message", ...}). A value of the wrong kind reads as its
// default with one warning; anything but a dictionary reads as an empty row.
class GameNotificationParser {
 public:
  static constexpr const char* TimeKey = "time";
  static constexpr const char* MessageKey = "message";

  static GameNotificationData Parse(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data);
};
