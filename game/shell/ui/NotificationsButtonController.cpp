#include "game/shell/ui/NotificationsButtonController.hpp"

#include "framework/notifications/INotificationServices.hpp"
#include "game/model/PlayerSettings.hpp"
#include "game/model/RootServices.hpp"

void NotificationsButtonController::OnStartSetup() {
  _isOn = _settings->NotificationsEnabled;
}

void NotificationsButtonController::OnEnabledSetting(bool onInit) {
  if (!onInit) {
    auto services = RootServices::TryResolve<Lanternfold::Notifications::INotificationServices>();
    if (services && !services->UserAllows()) services->RequestPermissions();
  }
  _settings->NotificationsEnabled = true;
}

void NotificationsButtonController::OnDisabledSetting(bool) {
  _settings->NotificationsEnabled = false;
}
