#pragma once
#include <optional>
#include <string>

#include "framework/push/BasePushNotificationsServices.hpp"

namespace Lanternfold::PushNotifications {

// For tests: counts the platform requests; the test answers with Answer().
class FakePushNotificationsServices : public BasePushNotificationsServices {
 public:
  int RegisterCalls = 0;
  void Answer(std::optional<std::string> token) { OnPushTokenReceived(std::move(token)); }

 protected:
  void Register() override { ++RegisterCalls; }
};

}  // namespace Lanternfold::PushNotifications
