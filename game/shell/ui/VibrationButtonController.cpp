#include "game/shell/ui/VibrationButtonController.hpp"

#include "game/model/PlayerSettings.hpp"

void VibrationButtonController::OnStartSetup() {
  _isOn = _settings->VibrationEnabled;
}

void VibrationButtonController::OnEnabledSetting(bool) {
  _settings->VibrationEnabled = true;
}

void VibrationButtonController::OnDisabledSetting(bool) {
  _settings->VibrationEnabled = false;
}
