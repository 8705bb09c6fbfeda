#pragma once
#include <string>

#include "framework/server-sync/Command.hpp"

namespace Lanternfold::PushNotifications {

// Registers the device's push token for the player; sent in a packet of its own.
class PushEnabledCommand : public ServerSync::Command {
 public:
  static constexpr const char* TypeName = "push_enabled";
  static constexpr const char* TokenKey = "token";
  static constexpr const char* EnabledKey = "enabled";

  PushEnabledCommand(const std::string& token, bool enabled);
};

}  // namespace Lanternfold::PushNotifications
