#pragma once

namespace Lanternfold::Notifications {

// The platform's side the game may ask: the player's permission.
class INotificationServices {
 public:
  virtual ~INotificationServices() = default;
  virtual void RequestPermissions() = 0;
  virtual bool UserAllows() = 0;
};

}  // namespace Lanternfold::Notifications
