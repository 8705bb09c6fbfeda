/*
 * Lets the player choose a name and an avatar and saves both in one go. OnStart wires the
 * listeners, fills in the current or suggested name and builds the avatar grid; OnAppeared sets up
 * the social button, whose connection callback rebuilds the grid with the social picture in front.
 * Picks stay in the grid's SelectedAvatar and the input field until ChangeName validates the name,
 * writes the player model, saves, reports what changed and moves on to the view that suits the
 * edition source. Closing without ChangeName writes nothing.
 */
#include "game/progression/ui/EditProfilePopupController.hpp"

#include <algorithm>

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/map/ui/FacebookButtonController.hpp"
#include "game/model/AvatarsModelCollection.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/IGameSaver.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/multiplayer/ui/MultiplayerLobbyController.hpp"
#include "game/progression/ui/AvatarHelper.hpp"
#include "game/progression/ui/ProfilePopupController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/social/IGameSocialConnectionController.hpp"
#include "game/social/IGameSocialUserManager.hpp"
#include "game/social/SocialData.hpp"
#include "game/social/UserNameUtils.hpp"
#include "game/social/ui/RankingsPopupController.hpp"
#include "game/store/SubscriptionsFeatureStatus.hpp"
#include "game/store/SubscriptionsManager.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/events/Input.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

void EditProfilePopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<EditProfilePopupController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&EditProfilePopupController::_playerModel, OptionalDependency());
  d.Field(&EditProfilePopupController::_gameModel, OptionalDependency());
  d.Field(&EditProfilePopupController::_subscriptionsFeatureStatus, OptionalDependency());
  d.Field(&EditProfilePopupController::_gameSaver, OptionalDependency());
  d.Field(&EditProfilePopupController::_profileTrackingManager, OptionalDependency());
  d.Field(&EditProfilePopupController::_socialConnectionController, OptionalDependency());
  d.Field(&EditProfilePopupController::_socialUsersManager, OptionalDependency());
  // Held weakly, so the popup does not keep alive the stack that shows it; ChangeName locks it and
  // simply closes when it is gone.
  d.WeakField(&EditProfilePopupController::_stack, OptionalDependency());
}

Engyn::Ref<EditProfilePopupController> EditProfilePopupController::LoadPrefab() {
  return Engyn::Resources::Load<EditProfilePopupController>(TemplateName);
}

void EditProfilePopupController::OnStart() {
  UIViewController::OnStart();
  Lanternfold::Dependency::Services::Inject(*this);
  if (_gameModel) _avatarsModelCollection = _gameModel->Avatars();
  // The listeners capture this weak reference: a strong one would make the popup's own widgets
  // keep it alive, and a call after its end does nothing.
  Engyn::WeakRef<EditProfilePopupController> self(Engyn::Ref<EditProfilePopupController>(this));
  if (_parts.closeButton) {
    // Cleared before adding, so one click never runs the handler twice; the other widgets below
    // follow the same pattern.
    _parts.closeButton->OnClick().RemoveAllListeners();
    _parts.closeButton->OnClick().AddListener([self] {
      if (auto popup = self.Lock()) popup->Close();
    });
  }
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
  if (_errorText) {
    // Puts the length limits into the message's parameters, from the same constants as the field's
    // limit, and localises it now, so that ChangeName only has to show it.
    _errorText->SetStoredKey(_errorText->StoredKey(), {std::to_string(UserNameUtils::kMinLength),
                                                       std::to_string(UserNameUtils::kMaxLength)});
    _errorText->InitLocalizedKey();
    _errorText->LocalizeText();
    _errorText->GetSceneObject().SetActive(false);
  }
  // A stored name that breaks the rules counts as no name, so such a player also gets the title
  // for new names and an unfilled or suggested field.
  _firstTime = !_playerModel || !UserNameUtils::IsValidName(_playerModel->Name());
  _rememberedName = _playerModel ? _playerModel->Name() : std::string();
  if (_titleText) _titleText->SetTextKey(_firstTime ? "edit_profile_new_title" : "edit_profile_edit_title");
  if (_parts.editNameBackground) _parts.editNameBackground->SetActive(!_firstTime);
  if (!_firstTime) {
    _inputName = _playerModel->Name();
    if (_inputField) _inputField->SetText(_inputName);
  } else if (_socialConnectionController && _socialConnectionController->IsConnected() && _inputField) {
    // Only a suggestion: the rules still apply when it is saved.
    const std::string social =
        _socialUsersManager ? _socialUsersManager->GetUserName(_playerModel->HighestLevelNotCompleted(),
                                                               _playerModel->CampaignLanguage(), true)
                            : std::string();
    // Goes into the field alone, not _inputName; ChangeName reads the field again, so an accepted
    // suggestion is still picked up.
    _inputField->SetText(UserNameUtils::GetShortDisplayName(social));
  }
  // FillGrid also sets the grid's SelectedAvatar, and as an argument it is evaluated before Init
  // runs.
  if (_parts.grid) _parts.grid->Init(FillGrid(false));
}

void EditProfilePopupController::OnAppeared() {
  if (_parts.facebookButton) {
    _parts.facebookButton->OnAppeared();
    Engyn::WeakRef<EditProfilePopupController> self(Engyn::Ref<EditProfilePopupController>(this));
    // Set before the button's Init, so a connection change reported from then on reaches the
    // popup.
    _parts.facebookButton->OnConnectionChange = [self] {
      if (auto popup = self.Lock()) popup->OnReceiveFacebook();
    };
    _parts.facebookButton->Init(FacebookActionSource::Profile);
  }
  SetFacebookButton(false);
  UIViewController::OnAppeared();
}

bool EditProfilePopupController::SocialConnected() const {
  return _socialConnectionController && _socialConnectionController->IsConnected();
}

// Builds the cells in display order and sets the grid's selection from the saved avatar. Avatars
// that need a subscription are left out while that feature is off. forceFacebook adds the social
// cell without asking the connection controller, for the callback that reports the connection.
std::vector<AvatarCellModel> EditProfilePopupController::FillGrid(bool forceFacebook) {
  std::vector<AvatarCellModel> cells;
  const std::string playerAvatar = _playerModel ? _playerModel->Profile.AvatarId() : std::string();
  const bool perks = _subscriptionsFeatureStatus && _subscriptionsFeatureStatus->IsEnabled();
  if (_avatarsModelCollection)
    for (const auto& [id, avatar] : _avatarsModelCollection->AvatarsCollection())
      if (avatar && (!avatar->UnlockBySubscription || perks)) cells.push_back({avatar, false, false});
  // Byte-wise: a culture-aware order would differ by device.
  std::stable_sort(cells.begin(), cells.end(), [](const AvatarCellModel& a, const AvatarCellModel& b) {
    // Unlock level first, then id: level 5 "b", level 3 "z" and level 3 "a" come out as "a", "z",
    // "b".
    if (a.UnlockLevel() != b.UnlockLevel()) return a.UnlockLevel() < b.UnlockLevel();
    return a.Id() < b.Id();
  });
  std::optional<AvatarCellModel> selected;
  // A saved avatar that is not among the cells leaves the selection empty, and ChangeName then
  // keeps the avatar as it is.
  if (!playerAvatar.empty())
    for (const auto& cell : cells)
      if (cell.Id() == playerAvatar) {
        selected = cell;
        break;
      }
  if (forceFacebook || SocialConnected()) {
    // The social cell has an empty id and is told apart by its flag. It is inserted after the
    // sort, so it stays first whatever the levels are.
    AvatarCellModel social{std::make_shared<AvatarModel>(std::string(), std::string(), 0), true, false};
    cells.insert(cells.begin(), social);
    // An empty saved id means the social picture; without a connection there is no such cell and
    // nothing is selected.
    if (playerAvatar.empty()) selected = social;
  }
  if (_parts.grid) _parts.grid->SelectedAvatar = selected;
  return cells;
}

void EditProfilePopupController::SetFacebookButton(bool force) {
  const bool connected = force || SocialConnected();
  if (_parts.facebookButton) _parts.facebookButton->GetSceneObject().SetActive(!connected);
  if (_parts.backgroundRect) {
    // Reads the offset first and changes only y, so the left edge set in the layout is kept.
    Engyn::Vector2 offset = _parts.backgroundRect->OffsetMin();
    offset.y = connected ? 100.f : 0.f;
    _parts.backgroundRect->SetOffsetMin(offset);
  }
}

void EditProfilePopupController::OnReceiveFacebook() {
  SetFacebookButton(true);
  if (!_parts.grid) return;
  _parts.grid->SetItems(FillGrid(true));
  // Comes after SetItems, because the mark has to go on the cells of the new list.
  _parts.grid->MarkSelectedAvatar();
}

void EditProfilePopupController::Update() {
  UIViewController::Update();
  bool down = false;
  // Both loops stop at the first hit, so several presses in one frame still play a single sound.
  for (int b = 0; b < Engyn::InputSystem::MouseButtonCount && !down; ++b)
    down = Engyn::Input::GetMouseButtonDown(b);
  for (int k = 0; k < Engyn::KeyCodeCount && !down; ++k)
    down = Engyn::Input::GetKeyDown(static_cast<Engyn::KeyCode>(k));
  if (down) SoundPlayer::Play("btn_close");
}

void EditProfilePopupController::ChangeName() {
  // Enter and the button may both ask: one save.
  if (_saved) return;
  // The field's current text wins over what the end-edit listener stored; without a field the
  // stored name is used.
  if (_inputField) _inputName = _inputField->Text();
  if (!UserNameUtils::IsValidName(_inputName)) {
    if (_errorText) _errorText->GetSceneObject().SetActive(true);
    return;
  }
  // Set only once the name is valid, so a refused name can be corrected and sent again.
  _saved = true;
  // Both old values are copied before the model is written; read later they would equal the new
  // ones and no change would be tracked.
  const std::string rememberedName = _playerModel ? _playerModel->Name() : _rememberedName;
  const std::string rememberedAvatar = _playerModel ? _playerModel->Profile.AvatarId() : std::string();
  const auto& selected = _parts.grid ? _parts.grid->SelectedAvatar : std::optional<AvatarCellModel>();
  if (selected && _playerModel) {
    // The social picture is "no avatar": the player is then shown by their social picture.
    const std::string avatarId = selected->IsFacebook ? std::string() : selected->Id();
    _playerModel->Profile.SetAvatarId(avatarId);
    std::shared_ptr<SocialData> social;
    if (_socialUsersManager &&
        _socialUsersManager->TryGetSocialData(_playerModel->HighestLevelNotCompleted(),
                                              _playerModel->CampaignLanguage(), social) &&
        social)
      social->AvatarId = avatarId;
  }
  if (_playerModel) _playerModel->SetName(_inputName);
  // Follows the avatar and name writes, so one save holds both.
  if (_gameSaver) _gameSaver->SaveGame();
  AvatarHelper::UpdatePlayerImage();
  const std::string avatarNow = _playerModel ? _playerModel->Profile.AvatarId() : std::string();
  if (_profileTrackingManager && avatarNow != rememberedAvatar)
    _profileTrackingManager->TrackPlayerAvatarSetting(_editionSource, avatarNow);
  if (_profileTrackingManager && _inputName != rememberedName)
    _profileTrackingManager->TrackPlayerNameSetting(_editionSource, _firstTime);
  // Called through a copy, so a handler that reassigns OnNameValidated does not destroy the
  // function while it runs.
  if (auto validated = OnNameValidated) validated();
  auto stack = _stack.Lock();
  // For three sources the next view takes this popup's place on top of the stack, so there is no
  // close of its own; other sources, or a missing stack, fall through to the plain close.
  if (_editionSource == PlayerNameEditionSource::FromMultiplayer && stack) {
    UIStackControllerExtension::InstantiateAndSwitchTopView(*stack, MultiplayerLobbyController::LoadPrefab());
    return;
  }
  if (_editionSource == PlayerNameEditionSource::FromRankings && stack) {
    UIStackControllerExtension::InstantiateAndSwitchTopView(*stack, RankingsPopupController::LoadPrefab());
    return;
  }
  if (_editionSource == PlayerNameEditionSource::FromPlayerProfileFirstTime && stack) {
    UIStackControllerExtension::InstantiateAndSwitchTopView(*stack, ProfilePopupController::LoadPrefab());
    return;
  }
  // The base version is called directly, because this class's Close would add the button sound.
  UIViewController::Close();
}

void EditProfilePopupController::Close() {
  SoundPlayer::Play("btn_close");
  UIViewController::Close();
}
