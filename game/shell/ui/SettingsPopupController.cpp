/*
 * Fills the settings popup when it starts and handles its two ways out. OnStart injects the
 * services, then writes the player id and app version in a colour picked from the session, and
 * wires the close button. Close plays a sound and leaves the rest to the base class, while
 * OnBackPressed works directly on the screen stack. All services are optional, and each use checks
 * for a missing one.
 */
#include "game/shell/ui/SettingsPopupController.hpp"

#include <string>

#include "framework/base/IPlayerData.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "framework/network/ISessionWatcher.hpp"
#include "game/shell/ui/NoAdsTimerWidget.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "platform/engyn/assets/Resources.hpp"

Engyn::Ref<SettingsPopupController> SettingsPopupController::LoadTemplate() {
  return Engyn::Resources::Load<SettingsPopupController>(TemplateName);
}

void SettingsPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<SettingsPopupController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&SettingsPopupController::_session, OptionalDependency());
  d.Field(&SettingsPopupController::_playerData, OptionalDependency());
  d.Field(&SettingsPopupController::_appInfo, OptionalDependency());
  d.Field(&SettingsPopupController::_stack, OptionalDependency());
}

void SettingsPopupController::OnStart() {
  Super::OnStart();
  Lanternfold::Dependency::Services::Inject(*this);
  const auto& session = _session;
  // No session watcher counts as offline. This is read once, so a login while the popup is open
  // does not recolour the labels.
  const bool offline = !session || session->Session() == Lanternfold::Connectivity::SessionMode::Offline;
  const Engyn::Color& hint = offline ? _noLoginHintColor : _loginHintColor;
  if (_userIdLabel) {
    // The parameter goes onto a fresh key made from the label's stored one. Without player data it
    // is an empty text, so the key still gets its parameter.
    auto key = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(_userIdLabel->StoredKey());
    key->AddParamText(_playerData ? _playerData->Id() : std::string());
    _userIdLabel->SetLocalizedTextKey(std::move(key));
    if (const auto& label = _userIdLabel->Label()) label->SetColor(hint);
  }
  if (_versionLabel) {
    // Short version 1.2.0 with version 345 gives "v1.2.0(345)". Without app info the template's
    // text stays, but is still coloured.
    if (_appInfo) _versionLabel->SetText("v" + _appInfo->ShortVersion() + "(" + _appInfo->Version() + ")");
    _versionLabel->SetColor(hint);
  }
  if (_closeButton) {
    // Leaves Close as the only listener, whatever was added before.
    _closeButton->OnClick().RemoveAllListeners();
    _closeButton->OnClick().AddListener(Engyn::Action<>::Bind(this, &SettingsPopupController::Close));
  }
  // The ad-removal timer appears with the popup.
  if (auto timer = GetComponentInChildren<NoAdsTimerWidget>(true)) timer->OnAppear();
}

void SettingsPopupController::Close() {
  SoundPlayer::Play("btn_close");
  Super::Close();
}

void SettingsPopupController::OnBackPressed() {
  if (!_stack) return;
  // Two entries, but never the last one: an empty stack would leave no screen under the title.
  for (int i = 0; i < 2 && _stack->Count() > 1; ++i) _stack->PopImmediate();
}
