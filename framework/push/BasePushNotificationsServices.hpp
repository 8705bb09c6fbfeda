#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "framework/push/IPushNotificationsServices.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::PushNotifications {

// Keeps the callbacks that wait for the token and the first answer of the platform.
class BasePushNotificationsServices : public Engyn::Object, public IPushNotificationsServices {
 public:
  // A token longer than this is no token the back end could take.
  static constexpr size_t MaxTokenBytes = 4096;

  void RegisterForRemoteToken(PushTokenCallback callback) override;

  // On the main thread: keeps the first answer (none reads as empty; an over-long one is an error and
  // reads as empty) and calls the waiting callbacks in order.
  void OnPushTokenReceived(std::optional<std::string> token);

  const std::optional<std::string>& PushToken() const { return _pushToken; }

 protected:
  // Asks the platform for a token.
  virtual void Register() = 0;
  // Ends with this object: for answers posted from another thread.
  LifeGuard Guard() const { return _life.Guard(); }

 private:
  std::vector<PushTokenCallback> _pushTokenReceivedListeners;
  std::optional<std::string> _pushToken;
  Liveness _life;
};

}  // namespace Lanternfold::PushNotifications
