/*
 * Gets the push token from a Java listener class. The constructor finds the class, Init gives it a
 * proxy as listener, and Register asks for the token; the answer returns through the proxy and the
 * main thread's dispatcher to OnPushTokenReceived.
 */
#include "framework/push/AndroidPushNotificationsServices.hpp"

#include <optional>
#include <string>

#include "framework/base/Log.hpp"

namespace Lanternfold::PushNotifications {

namespace {
constexpr const char* kTag = "AndroidPushNotificationsServices";
}

AndroidPushNotificationsServices::AndroidPushNotificationsServices() : _bridge(Engyn::JavaBridge::Current()) {
  try {
    _class = _bridge->FindClass(FullClassName);
  } catch (const Engyn::JavaException& e) {
    Base::Log::w(kTag, std::string("No push listener service: ") + e.what());
  }
}

AndroidPushNotificationsServices::~AndroidPushNotificationsServices() {
  if (_listener) _bridge->Release(_listener);
  if (_class) _bridge->ReleaseClass(_class);
}

void AndroidPushNotificationsServices::Init() {
  // A second call keeps the first proxy.
  if (!_class || _listener) return;
  // The proxy is called on a Java thread: it only posts, never touching this object there.
  std::weak_ptr<Base::MainThreadActionDispatcher> dispatcher = _mainThreadDispatcher;
  // The dispatcher is captured weakly here, so it must be set before Init; once it is gone,
  // answers are dropped.
  auto post = [dispatcher, guard = Guard(), self = this](std::optional<std::string> token) {
    if (auto d = dispatcher.lock()) {
      d->Add([guard, self, token = std::move(token)] {
        // Checked on the main thread when the action runs, as this object may have ended since the
        // post.
        if (guard) self->OnPushTokenReceived(token);
      });
    }
  };
  _listener = _bridge->CreateProxy(
      JavaInterface, [post](std::string_view method, const Engyn::JavaArgs& args) -> Engyn::JavaValue {
        if (method == TokenReceivedCallback) {
          const std::string* token = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
          // An answer without a text token is passed on as none, just like an error.
          post(token ? std::optional<std::string>(*token) : std::nullopt);
        } else if (method == ErrorProducedCallback) {
          post(std::nullopt);
        }
        return {};
      });
  _bridge->CallStatic(_class, SetListenerMethod, {_listener});
}

void AndroidPushNotificationsServices::Register() {
  if (_class) _bridge->CallStatic(_class, RegisterMethod, {});
}

}  // namespace Lanternfold::PushNotifications
