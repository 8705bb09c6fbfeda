/*
 * Runs the shared life of a settings switch: find the settings, read the state, apply it, show it,
 * then repeat the last two on each press. Subclasses only read and write their own setting through
 * the hooks.
 */
#include "game/shell/ui/SettingOnOffButtonController.hpp"

#include "framework/dependency/Services.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerSettings.hpp"
#include "game/shell/ui/SoundPlayer.hpp"

void SettingOnOffButtonController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<SettingOnOffButtonController>& d) {
  d.Field(&SettingOnOffButtonController::_player, Lanternfold::Dependency::OptionalDependency());
}

void SettingOnOffButtonController::Start() {
  // Must come before _player is read. A missing player is allowed.
  Lanternfold::Dependency::Services::Inject(*this);
  // Shares the player's own settings object, so what a subclass writes is seen by its other
  // holders. The fallback record below belongs to this switch alone.
  if (_player) _settings = _player->Profile.Settings();
  // Without saved settings the switch still works, on a record of the defaults.
  if (!_settings) _settings = std::make_shared<PlayerSettings>();
  // Has to run before UpdateState, or the default _isOn of true would be applied and written over
  // the saved value.
  OnStartSetup();
  UpdateState(true);
  if (auto button = GetComponent<Engyn::Button>()) {
    // Drops listeners already on the button, so one press flips the state once.
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener(Engyn::Action<>::Bind(this, &SettingOnOffButtonController::OnButtonClick));
  }
}

void SettingOnOffButtonController::OnButtonClick() {
  // Requested before the flip, so on the sound switch the click goes out under the old sound
  // state.
  SoundPlayer::Play("btn_main");
  _isOn = !_isOn;
  UpdateState(false);
}

void SettingOnOffButtonController::UpdateState(bool onInit) {
  UpdateLogic(onInit);
  UpdateVisuals();
}

void SettingOnOffButtonController::UpdateLogic(bool onInit) {
  if (_isOn)
    OnEnabledSetting(onInit);
  else
    OnDisabledSetting(onInit);
}

void SettingOnOffButtonController::UpdateVisuals() {
  // Either visual may be left unset in the template; the two are never both switched on here.
  if (_onVisual) _onVisual->SetActive(_isOn);
  if (_offVisual) _offVisual->SetActive(!_isOn);
}
