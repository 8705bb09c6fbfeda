/*
 * Ties the battery switch to the saved flag and the app's target frame rate. The base class calls
 * OnStartSetup first, then one of the two setting hooks, at start and after each press.
 */
#include "game/shell/ui/SaveBatteryButtonController.hpp"

#include "game/model/PlayerSettings.hpp"
#include "platform/engyn/app/App.hpp"

void SaveBatteryButtonController::OnStartSetup() {
  // The base's Start has already filled _settings, from the player or with defaults, so it is not
  // null here.
  _isOn = _settings->SaveBatteryEnabled;
}

void SaveBatteryButtonController::OnEnabledSetting(bool) {
  // At start this writes back the value just read; on a press it records the new one.
  _settings->SaveBatteryEnabled = true;
  Engyn::App::Current().SetTargetFrameRate(kSavingFrameRate);
}

void SaveBatteryButtonController::OnDisabledSetting(bool) {
  _settings->SaveBatteryEnabled = false;
  Engyn::App::Current().SetTargetFrameRate(kNormalFrameRate);
}
