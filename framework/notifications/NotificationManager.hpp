#pragma once
#include <memory>
#include <vector>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/notifications/INotificationProvider.hpp"
#include "framework/notifications/INotificationServicesInternal.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Notifications {

// Hands the providers' reminders to the platform each time the app leaves the foreground or is
// killed, and withdraws them each time it comes back: nothing is scheduled while it is in front,
// and nothing twice.
class NotificationManager : public Engyn::Object {
 public:
  static constexpr int WillGoBackgroundPriority = -50;
  static constexpr int WasOnBackgroundPriority = 0;

  NotificationManager() = default;
  ~NotificationManager() override;
  NotificationManager(const NotificationManager&) = delete;
  NotificationManager& operator=(const NotificationManager&) = delete;

  static void DescribeDependencies(Dependency::InjectionDescriptor<NotificationManager>& d) {
    d.Field(&NotificationManager::_notificationServices, Dependency::RequiredDependency());
    d.Field(&NotificationManager::_appEvents, Dependency::RequiredDependency());
    d.Initializer(&NotificationManager::ConnectAppEvents);
  }

  // A provider added again is kept once; the order of adding is the order of scheduling.
  void AddProvider(std::shared_ptr<INotificationProvider> provider);
  const std::vector<std::shared_ptr<INotificationProvider>>& Providers() const {
    return _notificationProviders;
  }

  // Registers on the app events (once): schedule on will-go-background and quit, clear on
  // was-on-background and was-covered.
  void ConnectAppEvents();
  // Clears first, then every provider's notifications; a failing provider is logged and the
  // next one follows.
  void ScheduleNotifications();
  void ClearNotifications();

  void SetServices(std::shared_ptr<INotificationServicesInternal> services) {
    _notificationServices = std::move(services);
  }
  void SetAppEvents(std::shared_ptr<AppEvents::IAppEvents> appEvents) { _appEvents = std::move(appEvents); }

 private:
  void Disconnect();

  std::vector<std::shared_ptr<INotificationProvider>> _notificationProviders;
  std::shared_ptr<INotificationServicesInternal> _notificationServices;
  std::shared_ptr<AppEvents::IAppEvents> _appEvents;
  std::shared_ptr<AppEvents::IAppEvents> _connected;  // the events registered on
};

}  // namespace Lanternfold::Notifications
