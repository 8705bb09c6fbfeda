#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/shell/ui/SettingOnOffButtonController.hpp"

namespace Lanternfold::Notifications {
class INotificationServices;
}

// The switch of the notifications: turning it on asks the system's permission when the system
// blocks them (never when the switch starts).
class NotificationsButtonController : public SettingOnOffButtonController {
  ENGYN_TYPE(NotificationsButtonController, (SettingOnOffButtonController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

 protected:
  void OnStartSetup() override;
  void OnEnabledSetting(bool onInit) override;
  void OnDisabledSetting(bool onInit) override;

 public:
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<NotificationsButtonController>& d);

 private:
  std::shared_ptr<Lanternfold::Notifications::INotificationServices> _notificationServices;
};
