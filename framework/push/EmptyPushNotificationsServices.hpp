#pragma once
#include "framework/push/IPushNotificationsServices.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::PushNotifications {

// For builds without push: there is never a token.
class EmptyPushNotificationsServices : public Engyn::Object, public IPushNotificationsServices {
 public:
  void RegisterForRemoteToken(PushTokenCallback callback) override {
    if (callback) callback({});
  }
};

}  // namespace Lanternfold::PushNotifications
