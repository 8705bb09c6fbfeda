#pragma once
#include "framework/notifications/INotificationServicesInternal.hpp"
#include "platform/engyn/app/JavaBridge.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Notifications {

// Local notifications through the app's Java notification bridge (static methods).
class AndroidNotificationServices : public Engyn::Object, public INotificationServicesInternal {
 public:
  static constexpr const char* FullClassName = "es.lanternfold.engyn.notification.NotificationBridge";

  // Finds the class; a Java failure leaves no class, and every call then does nothing.
  AndroidNotificationServices();
  ~AndroidNotificationServices() override;
  AndroidNotificationServices(const AndroidNotificationServices&) = delete;
  AndroidNotificationServices& operator=(const AndroidNotificationServices&) = delete;

  void RequestPermissions() override {}
  // False without the class.
  bool UserAllows() override;
  // schedule(0, delay, title, message, channel, extra keys, extra values), the delay never below 0.
  void Schedule(const Notification& notification) override;
  void ClearReceived() override;
  void CancelPending() override;
  // setupChannels(identifiers, names, descriptions), entry i from channel i.
  void SetupChannels(std::span<const NotificationChannel> channels) override;

 private:
  std::shared_ptr<Engyn::IJavaBridge> _bridge;
  Engyn::JavaObject _notifClass;
};

}  // namespace Lanternfold::Notifications
