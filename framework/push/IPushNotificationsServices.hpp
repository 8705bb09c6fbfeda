#pragma once
#include <functional>
#include <string>

namespace Lanternfold::PushNotifications {

// Called with the device's push token once the platform answered; empty when it has none.
using PushTokenCallback = std::function<void(const std::string& token)>;

// The platform's push registration.
class IPushNotificationsServices {
 public:
  virtual ~IPushNotificationsServices() = default;
  // An empty callback is ignored.
  virtual void RegisterForRemoteToken(PushTokenCallback callback) = 0;
};

}  // namespace Lanternfold::PushNotifications
