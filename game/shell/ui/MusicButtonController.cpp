/*
 * Ties a toggle button to the stored music setting: the button starts from it, and switching
 * writes it before changing the music.
 */
#include "game/shell/ui/MusicButtonController.hpp"

#include "game/model/PlayerSettings.hpp"
#include "game/shell/ui/SoundUtils.hpp"

void MusicButtonController::OnStartSetup() {
  _isOn = _settings->MusicEnabled;
}

void MusicButtonController::OnEnabledSetting(bool) {
  _settings->MusicEnabled = true;
  SoundUtils::TurnMusicOn();
}

void MusicButtonController::OnDisabledSetting(bool) {
  _settings->MusicEnabled = false;
  SoundUtils::TurnMusicOff();
}
