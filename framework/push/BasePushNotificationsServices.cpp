#include "framework/push/BasePushNotificationsServices.hpp"

#include <utility>

#include "framework/base/Log.hpp"

namespace Lanternfold::PushNotifications {

namespace {
constexpr const char* kTag = "PushNotifications";
}

void BasePushNotificationsServices::RegisterForRemoteToken(PushTokenCallback callback) {
  if (!callback) return;
  if (_pushToken) {
    callback(*_pushToken);
    return;
  }
  _pushTokenReceivedListeners.push_back(std::move(callback));
  Register();
}

void BasePushNotificationsServices::OnPushTokenReceived(std::optional<std::string> token) {
  if (_pushToken) return;  // the first answer is the run's token
  std::string kept = token.value_or(std::string());
  if (kept.size() > MaxTokenBytes) {
    Base::Log::e(kTag, "The platform's push token is over " + std::to_string(MaxTokenBytes) + " bytes");
    kept.clear();
  }
  _pushToken = kept;
  // A callback may register again: it then hears the kept token at once.
  std::vector<PushTokenCallback> waiting = std::exchange(_pushTokenReceivedListeners, {});
  for (const auto& callback : waiting) {
    if (callback) callback(kept);
  }
}

}  // namespace Lanternfold::PushNotifications
