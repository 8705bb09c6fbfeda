#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/push/BasePushNotificationsServices.hpp"
#include "framework/utils/MainThreadActionDispatcher.hpp"
#include "platform/engyn/app/JavaBridge.hpp"

namespace Lanternfold::PushNotifications {

// The push token through the maker's Java listener service. Its answers come on a Java thread
// and are posted to the main thread.
class AndroidPushNotificationsServices : public BasePushNotificationsServices {
 public:
  static constexpr const char* FullClassName = "es.lanternfold.engyn.pushnotification.FcmListenerService";
  static constexpr const char* JavaInterface =
      "es.lanternfold.engyn.pushnotification.FcmListenerService$RegistrationListener";
  static constexpr const char* SetListenerMethod = "setRegistrationListener";
  static constexpr const char* RegisterMethod = "registerForRemote";
  static constexpr const char* TokenReceivedCallback = "onTokenReceived";
  static constexpr const char* ErrorProducedCallback = "onErrorProduced";

  static void DescribeDependencies(Dependency::InjectionDescriptor<AndroidPushNotificationsServices>& d) {
    d.Field(&AndroidPushNotificationsServices::_mainThreadDispatcher, Dependency::RequiredDependency());
    d.Initializer(&AndroidPushNotificationsServices::Init);
  }

  // Opens the class; a missing one is logged and every call is then skipped.
  AndroidPushNotificationsServices();
  ~AndroidPushNotificationsServices() override;

  // Test seam, where the container does not inject.
  void SetMainThreadDispatcher(std::shared_ptr<Base::MainThreadActionDispatcher> dispatcher) {
    _mainThreadDispatcher = std::move(dispatcher);
  }

  // Hands the listener proxy to the Java side (the service initialiser).
  void Init();

 protected:
  void Register() override;

 private:
  std::shared_ptr<Engyn::IJavaBridge> _bridge;
  Engyn::JavaObject _class;
  Engyn::JavaObject _listener;
  std::shared_ptr<Base::MainThreadActionDispatcher> _mainThreadDispatcher;
};

}  // namespace Lanternfold::PushNotifications
