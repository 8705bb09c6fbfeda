#pragma once
#include "framework/push/BasePushNotificationsServices.hpp"

namespace Lanternfold::PushNotifications {

// The desktop's development form: a fixed token, answered at once on the main thread, so the
// registration with a local back end can be watched. Nothing reaches a push service.
class DesktopPushNotificationsServices : public BasePushNotificationsServices {
 public:
  static constexpr const char* DevelopmentToken = "desktop-token";

 protected:
  void Register() override { OnPushTokenReceived(std::string(DevelopmentToken)); }
};

}  // namespace Lanternfold::PushNotifications
