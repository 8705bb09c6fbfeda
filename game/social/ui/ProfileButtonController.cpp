/*
 * Keeps the profile button's picture current and opens the right popup on a press. Start injects
 * the services, draws the avatar and subscribes SetImage to avatar changes, and OnDestroy
 * unsubscribes it. A press leads to the profile popup when the stored name is valid, and otherwise
 * to the name editor.
 */
#include "game/social/ui/ProfileButtonController.hpp"

#include "framework/base/IPlayerData.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/progression/ui/AvatarHelper.hpp"
#include "game/progression/ui/EditProfilePopupController.hpp"
#include "game/progression/ui/ProfilePopupController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/social/IGameSocialUserManager.hpp"
#include "game/social/UserNameUtils.hpp"

using Lanternfold::Dependency::Services;

void ProfileButtonController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<ProfileButtonController>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  d.WeakField(&ProfileButtonController::_stackController, OptionalDependency());
  d.Field(&ProfileButtonController::_playerModel, OptionalDependency());
  d.Field(&ProfileButtonController::_socialUserManager, OptionalDependency());
  d.Field(&ProfileButtonController::_playerData, OptionalDependency());
}

void ProfileButtonController::Start() {
  // Injection must come first, because SetImage returns without drawing while the player model is
  // null.
  Services::Inject(*this);
  SetImage();
  _onImageChange = Engyn::Action<>::Bind(this, &ProfileButtonController::SetImage);
  AvatarHelper::OnPlayerImageChange().Add(_onImageChange);
}

void ProfileButtonController::OnDestroy() {
  // The event belongs to AvatarHelper and is not tied to this button's life, so the same stored
  // action that Start added is taken off here.
  AvatarHelper::OnPlayerImageChange().Remove(_onImageChange);
  BaseMainButtonController::OnDestroy();
}

void ProfileButtonController::SetImage() {
  if (!_playerModel || !_profileImage) return;
  AvatarHelper::LoadUserAvatar(_profileImage, _playerModel->Profile.AvatarId(), _socialUserManager.get(),
                               _playerModel->HighestLevelNotCompleted(), _playerModel->CampaignLanguage(),
                               nullptr);
}

void ProfileButtonController::OnPressButton() {
  // Played before the checks, so the press is heard even when no popup can open.
  SoundPlayer::Play("btn_main");
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = _stackController.Lock();
  if (!stack) return;
  // Missing player data is treated like an invalid name and leads to the editor.
  if (_playerData && UserNameUtils::IsValidName(_playerData->Name())) {
    // A popup assigned in the scene wins over the shipped prefab, which is loaded only when
    // needed.
    Engyn::Ref<ProfilePopupController> popup =
        _profilePopup ? _profilePopup : ProfilePopupController::LoadPrefab();
    if (popup) UIStackControllerExtension::InstantiateAndPushView(*stack, popup, {}, true);
    return;
  }
  UIStackControllerExtension::InstantiateAndPushView<EditProfilePopupController>(
      *stack, EditProfilePopupController::LoadPrefab(),
      [](EditProfilePopupController& popup) {
        // Marks the edit as coming from a first visit to the profile.
        popup.SetEditionSource(PlayerNameEditionSource::FromPlayerProfileFirstTime);
      },
      true);
}
