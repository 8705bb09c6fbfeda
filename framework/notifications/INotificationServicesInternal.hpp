#pragma once
#include <span>

#include "framework/notifications/INotificationServices.hpp"
#include "framework/notifications/Notification.hpp"
#include "framework/notifications/NotificationChannel.hpp"

namespace Lanternfold::Notifications {

// The platform's scheduling, for the notification manager.
class INotificationServicesInternal : public INotificationServices {
 public:
  virtual void Schedule(const Notification& notification) = 0;
  // Removes the app's notifications already shown.
  virtual void ClearReceived() = 0;
  // Withdraws every scheduled notification not shown yet.
  virtual void CancelPending() = 0;
  virtual void SetupChannels(std::span<const NotificationChannel> channels) = 0;
};

}  // namespace Lanternfold::Notifications
