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
  d.WeakField(&ProfileButtonController::_stackController, Lanternfold::Dependency::OptionalDependency());
}

void ProfileButtonController::Start() {
  Services::Inject(*this);
  SetImage();
  _onImageChange = Engyn::Action<>::Bind(this, &ProfileButtonController::SetImage);
  AvatarHelper::OnPlayerImageChange().Add(_onImageChange);
}

void ProfileButtonController::OnDestroy() {
  AvatarHelper::OnPlayerImageChange().Remove(_onImageChange);
  BaseMainButtonController::OnDestroy();
}

void ProfileButtonController::SetImage() {
  std::shared_ptr<PlayerModel> player = Services::Find<PlayerModel>();
  if (!player || !_profileImage) return;
  std::shared_ptr<IGameSocialUserManager> social = Services::Find<IGameSocialUserManager>();
  AvatarHelper::LoadUserAvatar(_profileImage, player->Profile.AvatarId(), social.get(),
                               player->HighestLevelNotCompleted(), player->CampaignLanguage(), nullptr);
}

void ProfileButtonController::OnPressButton() {
  SoundPlayer::Play("btn_main");
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = _stackController.Lock();
  if (!stack) return;
  std::shared_ptr<Lanternfold::Base::IPlayerData> playerData =
      Services::Find<Lanternfold::Base::IPlayerData>();
  if (playerData && UserNameUtils::IsValidName(playerData->Name())) {
    Engyn::Ref<ProfilePopupController> popup =
        _profilePopup ? _profilePopup : ProfilePopupController::LoadPrefab();
    if (popup) UIStackControllerExtension::InstantiateAndPushView(*stack, popup, {}, true);
    return;
  }
  UIStackControllerExtension::InstantiateAndPushView<EditProfilePopupController>(
      *stack, EditProfilePopupController::LoadPrefab(),
      [](EditProfilePopupController& popup) {
        popup.SetEditionSource(PlayerNameEditionSource::FromPlayerProfileFirstTime);
      },
      true);
}
