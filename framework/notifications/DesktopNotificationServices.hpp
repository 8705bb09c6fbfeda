#pragma once
#include "framework/notifications/INotificationServicesInternal.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Notifications {

// The desktop has no local notifications: what would be scheduled or withdrawn is logged at
// debug level, so a run shows what a phone would get.
class DesktopNotificationServices : public Engyn::Object, public INotificationServicesInternal {
 public:
  static constexpr const char* Tag = "Notifications";

  void RequestPermissions() override {}
  bool UserAllows() override { return false; }
  void Schedule(const Notification& notification) override;
  void ClearReceived() override;
  void CancelPending() override;
  void SetupChannels(std::span<const NotificationChannel> channels) override;
};

}  // namespace Lanternfold::Notifications
