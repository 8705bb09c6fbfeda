/*
 * Ties the sound switch to SfxEnabled and the live audio, changing the effects only and leaving
 * the music alone.
 */
#include "game/shell/ui/SoundButtonController.hpp"

#include "game/model/PlayerSettings.hpp"
#include "game/shell/ui/SoundUtils.hpp"

void SoundButtonController::OnStartSetup() {
  _isOn = _settings->SfxEnabled;
}

void SoundButtonController::OnEnabledSetting(bool) {
  // The setting is stored even when no audio manager is there to be switched.
  _settings->SfxEnabled = true;
  SoundUtils::TurnSfxOn();
}

void SoundButtonController::OnDisabledSetting(bool) {
  _settings->SfxEnabled = false;
  SoundUtils::TurnSfxOff();
}
