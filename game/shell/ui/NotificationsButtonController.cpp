/*
 * Keeps the stored NotificationsEnabled setting in step with the switch: read once at setup,
 * written at each turn. A turn made after the start also asks for the system's permission, if it
 * is not given yet.
 */
#include "game/shell/ui/NotificationsButtonController.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/notifications/INotificationServices.hpp"
#include "game/model/PlayerSettings.hpp"

void NotificationsButtonController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<NotificationsButtonController>& d) {
  d.Base<SettingOnOffButtonController>();
  d.Field(&NotificationsButtonController::_notificationServices,
          Lanternfold::Dependency::OptionalDependency());
}

void NotificationsButtonController::OnStartSetup() {
  _isOn = _settings->NotificationsEnabled;
}

void NotificationsButtonController::OnEnabledSetting(bool onInit) {
  if (!onInit) {
    // Fetched at the turn itself. The dependency is optional, so without the service the setting
    // is still stored, as it is before the permission is answered.
    Lanternfold::Dependency::Services::Inject(*this);
    if (_notificationServices && !_notificationServices->UserAllows())
      _notificationServices->RequestPermissions();
  }
  _settings->NotificationsEnabled = true;
}

void NotificationsButtonController::OnDisabledSetting(bool) {
  _settings->NotificationsEnabled = false;
}
