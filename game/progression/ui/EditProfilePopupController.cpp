#include "game/progression/ui/EditProfilePopupController.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/model/IGameSaver.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/multiplayer/ui/MultiplayerLobbyController.hpp"
#include "game/progression/ui/AvatarHelper.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/social/IGameSocialConnectionController.hpp"
#include "game/social/IGameSocialUserManager.hpp"
#include "game/social/UserNameUtils.hpp"
#include "platform/engyn/assets/Resources.hpp"

void EditProfilePopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<EditProfilePopupController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&EditProfilePopupController::_playerModel, OptionalDependency());
  d.Field(&EditProfilePopupController::_gameSaver, OptionalDependency());
  d.Field(&EditProfilePopupController::_profileTrackingManager, OptionalDependency());
  d.Field(&EditProfilePopupController::_socialConnectionController, OptionalDependency());
  d.Field(&EditProfilePopupController::_socialUsersManager, OptionalDependency());
  d.WeakField(&EditProfilePopupController::_stack, OptionalDependency());
}

Engyn::Ref<EditProfilePopupController> EditProfilePopupController::LoadPrefab() {
  return Engyn::Resources::Load<EditProfilePopupController>(TemplateName);
}

void EditProfilePopupController::OnStart() {
  UIViewController::OnStart();
  Lanternfold::Dependency::Services::Inject(*this);
  Engyn::WeakRef<EditProfilePopupController> self(Engyn::Ref<EditProfilePopupController>(this));
  if (_changeNameButton) {
    _changeNameButton->OnClick().RemoveAllListeners();
    _changeNameButton->OnClick().AddListener([self] {
      if (auto popup = self.Lock()) popup->ChangeName();
    });
  }
  if (_inputField) {
    _inputField->SetCharacterLimit(static_cast<int>(UserNameUtils::kMaxLength));
    _inputField->OnEndEdit().RemoveAllListeners();
    _inputField->OnEndEdit().AddListener([self](std::string text) {
      if (auto popup = self.Lock()) popup->_inputName = std::move(text);
    });
    _inputField->OnSubmit().RemoveAllListeners();
    _inputField->OnSubmit().AddListener([self](std::string text) {
      if (auto popup = self.Lock()) {
        popup->_inputName = std::move(text);
        popup->ChangeName();
      }
    });
  }
  if (_errorText) _errorText->GetSceneObject().SetActive(false);
  _firstTime = !_playerModel || !UserNameUtils::IsValidName(_playerModel->Name());
  _rememberedName = _playerModel ? _playerModel->Name() : std::string();
  if (_titleText) _titleText->SetTextKey(_firstTime ? "edit_profile_new_title" : "edit_profile_edit_title");
  if (!_firstTime) {
    _inputName = _playerModel->Name();
    if (_inputField) _inputField->SetText(_inputName);
  } else if (_socialConnectionController && _socialConnectionController->IsConnected() && _inputField) {
    // Only a suggestion: the rules still apply when it is saved.
    const std::string social =
        _socialUsersManager ? _socialUsersManager->GetUserName(_playerModel->HighestLevelNotCompleted(),
                                                               _playerModel->CampaignLanguage(), true)
                            : std::string();
    _inputField->SetText(UserNameUtils::GetShortDisplayName(social));
  }
}

void EditProfilePopupController::ChangeName() {
  // Enter and the button may both ask: one save.
  if (_saved) return;
  if (_inputField) _inputName = _inputField->Text();
  if (!UserNameUtils::IsValidName(_inputName)) {
    if (_errorText) _errorText->GetSceneObject().SetActive(true);
    return;
  }
  _saved = true;
  if (_playerModel) _playerModel->SetName(_inputName);
  if (_gameSaver) _gameSaver->SaveGame();
  AvatarHelper::UpdatePlayerImage();
  if (_profileTrackingManager && _inputName != _rememberedName)
    _profileTrackingManager->TrackPlayerNameSetting(_editionSource, _firstTime);
  if (auto validated = OnNameValidated) validated();
  auto stack = _stack.Lock();
  if (_editionSource == PlayerNameEditionSource::FromMultiplayer && stack) {
    UIStackControllerExtension::InstantiateAndSwitchTopView(*stack, MultiplayerLobbyController::LoadPrefab());
    return;
  }
  UIViewController::Close();
}

void EditProfilePopupController::Close() {
  SoundPlayer::Play("btn_close");
  UIViewController::Close();
}
