#pragma once
#include <vector>

#include "framework/notifications/Notification.hpp"

namespace Lanternfold::Notifications {

// Whoever has reminders to offer. Read anew at every scheduling.
class INotificationProvider {
 public:
  virtual ~INotificationProvider() = default;
  virtual std::vector<Notification> Notifications() = 0;
};

}  // namespace Lanternfold::Notifications
