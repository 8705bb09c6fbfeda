#pragma once
#include "framework/notifications/INotificationServicesInternal.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Notifications {

// Where the platform has no notifications: nothing is shown and nothing is allowed.
class EmptyNotificationServices : public Engyn::Object, public INotificationServicesInternal {
 public:
  void RequestPermissions() override {}
  bool UserAllows() override { return false; }
  void Schedule(const Notification&) override {}
  void ClearReceived() override {}
  void CancelPending() override {}
  void SetupChannels(std::span<const NotificationChannel>) override {}
};

}  // namespace Lanternfold::Notifications
