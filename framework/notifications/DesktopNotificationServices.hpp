#pragma once
#include "framework/notifications/INotificationServicesInternal.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Notifications {

// The desktop has no local notifications: what would be scheduled or withdrawn is logged at
// debug level, so a run shows what a phone would get. The permission is granted by the first
// request and kept in the engine preferences, so the game's permission popup shows in a window.
class DesktopNotificationServices : public Engyn::Object, public INotificationServicesInternal {
 public:
  static constexpr const char* Tag = "Notifications";
  static constexpr const char* AllowedPrefsKey = "desktop_notifications_allowed";

  void RequestPermissions() override;
  bool UserAllows() override;
  void Schedule(const Notification& notification) override;
  void ClearReceived() override;
  void CancelPending() override;
  void SetupChannels(std::span<const NotificationChannel> channels) override;
};

}  // namespace Lanternfold::Notifications
