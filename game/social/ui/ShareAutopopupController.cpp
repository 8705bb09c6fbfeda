/*
 * Decides when the invite popup is due, shows it and reports its end through _done. The
 * constructor injects the services and reads the settings once, so later changes to the globals
 * are not seen by this object. IsNotReady checks the switch, the level and the cooldown, StartImpl
 * pushes the popup, and its closing stamps the player's profile, from which the next cooldown is
 * counted.
 */
#include "game/social/ui/ShareAutopopupController.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/social/ui/InviteFriendsPopupController.hpp"

void ShareAutopopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<ShareAutopopupController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&ShareAutopopupController::_gameModel, OptionalDependency());
  d.Field(&ShareAutopopupController::_playerModel, OptionalDependency());
  d.WeakField(&ShareAutopopupController::_stackController, OptionalDependency());
}

ShareAutopopupController::ShareAutopopupController(Engyn::Ref<InviteFriendsPopupController> popupTemplate)
    : _popupTemplate(std::move(popupTemplate)) {
  // Injection fills _gameModel, so it must come before the settings are read. Without a game model
  // or configuration _isEnabled stays false and IsNotReady answers true.
  Lanternfold::Dependency::Services::Inject(*this);
  if (_gameModel && _gameModel->Config()) {
    const ConfigModel& config = *_gameModel->Config();
    _isEnabled = config.GetGlobal(kEnabledGlobal)->AsValue()->ToBool();
    _minLevelToActivate = config.GetGlobal(kMinLevelGlobal)->AsValue()->ToInt();
    _repeatCooldown = config.GetGlobal(kCooldownGlobal)->AsValue()->ToLong();
  }
}

bool ShareAutopopupController::IsNotReady() {
  if (!_isEnabled || !_playerModel) return true;
  // A player exactly at the minimum level passes.
  if (_playerModel->GetLanguagesProgressionData().MaxLevel() < _minLevelToActivate) return true;
  // With a last showing at 1000 and a cooldown of 600, 1599 is still too early and 1600 is ready.
  return Lanternfold::Utils::TimeUtils::Timestamp() <
         _playerModel->Profile.SharePopupLastShown + _repeatCooldown;
}

Engyn::Ref<PopupInserter::UIViewController> ShareAutopopupController::StartImpl() {
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = _stackController.Lock();
  if (!_popupTemplate) _popupTemplate = InviteFriendsPopupController::LoadPrefab();
  if (!stack || !_popupTemplate) {
    _done = true;  // nowhere to show it: the queue goes on
    return {};
  }
  Engyn::Ref<InviteFriendsPopupController> popup =
      UIStackControllerExtension::InstantiateAndPushView(*stack, _popupTemplate, {}, true);
  if (!popup) {
    _done = true;
    return {};
  }
  // The callback captures this, so the life guard is tested before the member is called.
  _closed = popup->OnClose.Subscribe([life = Life().Guard(), this] {
    if (life) OnPopupClosed();
  });
  return Engyn::Ref<UIViewController>(popup);
}

void ShareAutopopupController::OnPopupClosed() {
  _done = true;
  // Stamped on closing, not on opening, so the time the popup stays open does not use up the
  // cooldown.
  if (_playerModel) _playerModel->Profile.SharePopupLastShown = Lanternfold::Utils::TimeUtils::Timestamp();
}
