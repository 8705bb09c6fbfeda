/*
 * Decides whose portrait and name a level node shows. Init may run many times on one node: it
 * refreshes the services, hooks up the social connection once, clears the last binding, and lets
 * the map modifier choose between the player's branch and the one for everybody else. Avatar loads
 * end in OnUserImageLoaded, which shows the portrait. A login or logout afterwards updates the
 * connect button and, when connected, hides a made-up user.
 */
#include "game/map/ui/NodeUserPortraitController.hpp"

#include <string>

#include "framework/dependency/Services.hpp"
#include "game/map/ui/NodeUserPortraitAnimator.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/modes/IMapModifier.hpp"
#include "game/progression/ui/AvatarHelper.hpp"
#include "game/social/FriendsManager.hpp"
#include "game/social/IFacebookConnectUIFlowHelper.hpp"
#include "game/social/IGameSocialConnectionController.hpp"
#include "game/social/IGameSocialUserManager.hpp"
#include "game/social/SocialData.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

void NodeUserPortraitController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<NodeUserPortraitController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&NodeUserPortraitController::_playerModel, OptionalDependency());
  d.Field(&NodeUserPortraitController::_socialUserManager, OptionalDependency());
  d.Field(&NodeUserPortraitController::_friendsManager, OptionalDependency());
  d.Field(&NodeUserPortraitController::_socialConnectionController, OptionalDependency());
  d.Field(&NodeUserPortraitController::_facebookConnectUiFlowHelper, OptionalDependency());
}

void NodeUserPortraitController::Init(int32_t levelNumber, Guarded<IMapModifier> mapModifier) {
  // The player and the friends of now at each Init; the connection's two once, with their hooks.
  _playerModel = nullptr;
  _socialUserManager = nullptr;
  _friendsManager = nullptr;
  Lanternfold::Dependency::Services::Inject(*this);
  if (!_initialized) {
    _initialized = true;
    // Read before any avatar is loaded into the photo, because Clear puts this sprite back at
    // every later binding.
    if (_userPhoto) _defaultUserPhoto = _userPhoto->GetSprite();
    _levelNumber = kNoLevel;
    if (_socialConnectionController) {
      // Held by the longer-lived controller: weakly, or the node would outlive the game.
      Engyn::WeakRef<NodeUserPortraitController> self(Engyn::Ref<NodeUserPortraitController>(this));
      _socialChanged = Engyn::Action<>([self] {
        if (auto node = self.Lock()) node->OnSocialConnectionChange();
      });
      _socialConnectionController->RegisterOnLoginCallback(_socialChanged, _socialChanged);
      _socialConnectionController->RegisterOnLogoutCallback(_socialChanged, _socialChanged);
    }
  }
  // Clear must run while _levelNumber is still the old one, since the load is cancelled by that
  // number: going from level 12 to 40 cancels the load for 12.
  Clear();
  _levelNumber = levelNumber;
  _mapModifier = std::move(mapModifier);
  _playerImageChange = {};
  _isPlayer = false;

  if (_mapModifier) {
    Engyn::Ref<NodeUserPortraitController> self(this);
    // The first callback is for the player's node, the second for the others. Only the first
    // subscribes to changes of the player's picture, so other nodes do not reload on them.
    _mapModifier->DoIfPlayer(
        levelNumber, Language(),
        [self] {
          if (!self) return;
          self->_isPlayer = true;
          self->Show();
          self->_playerImageChange = AvatarHelper::OnPlayerImageChange().Subscribe([self] {
            if (self) self->LoadUserImage();
          });
          self->LoadUserImage();
          if (self->_animator) self->_animator->Init(true);
        },
        [self] {
          if (!self) return;
          self->TryDisplayFakeUserAvatar();
          if (self->_animator) self->_animator->Init(false);
        });
  } else {
    TryDisplayFakeUserAvatar();
    if (_animator) _animator->Init(false);
  }
  // Comes after the choice above because it reads _isPlayer, which the player's branch sets.
  UpdateConnectButtonState();
  SetUserName();
}

void NodeUserPortraitController::Show() {
  GetSceneObject().SetActive(true);
}

void NodeUserPortraitController::Hide() {
  GetSceneObject().SetActive(false);
}

void NodeUserPortraitController::Clear() {
  CancelUserImage();
  _displayingFakeUser = false;
  if (_userPhoto) _userPhoto->SetSprite(_defaultUserPhoto);
}

void NodeUserPortraitController::CancelUserImage() {
  // LoadUserImage makes the same check, so for -1 and -10 there is no load to cancel.
  if (IsValidLevel(_levelNumber)) AvatarHelper::CancelLoadUserAvatar(_userPhoto, _levelNumber);
}

void NodeUserPortraitController::HideFakeUser() {
  // A friend's or the player's own portrait stays up; only a made-up one is hidden.
  if (_displayingFakeUser) Hide();
  _displayingFakeUser = false;
}

void NodeUserPortraitController::TryDisplayFakeUserAvatar() {
  if (!_mapModifier) return Hide();
  // Having any friend rules out made-up players: a level without a friend's data then shows no
  // portrait at all.
  if (_friendsManager && _friendsManager->HasFriends()) {
    std::shared_ptr<SocialData> social;
    if (_socialUserManager && _socialUserManager->TryGetSocialData(_levelNumber, Language(), social) &&
        social) {
      Show();
      LoadUserImage(social->AvatarId);
    } else {
      Hide();
    }
    return;
  }
  // The modifier draws into the photo itself, so without a photo it is not asked and the portrait
  // is hidden.
  _displayingFakeUser = _userPhoto && _mapModifier->TryDisplayFakeUser(_levelNumber, Language(), *_userPhoto);
  if (_displayingFakeUser)
    Show();
  else
    Hide();
}

void NodeUserPortraitController::LoadUserImage(const std::string& avatarId) {
  if (!IsValidLevel(_levelNumber)) return;
  Engyn::Ref<NodeUserPortraitController> self(this);
  // The photo and level number passed here are the pair CancelUserImage later uses to cancel the
  // load.
  AvatarHelper::LoadUserAvatar(_userPhoto, avatarId, _socialUserManager.get(), _levelNumber, Language(),
                               [self](const std::optional<Lanternfold::Base::Error>&) {
                                 // Shown with whatever the loader put in the photo, error or not.
                                 if (self) self->OnUserImageLoaded();
                               });
}

void NodeUserPortraitController::LoadUserImage() {
  LoadUserImage(_playerModel ? _playerModel->Profile.AvatarId() : std::string());
}

void NodeUserPortraitController::OnUserImageLoaded() {
  // The photo now belongs to a loaded avatar, so a later login must not hide it as a made-up one.
  _displayingFakeUser = false;
  Show();
}

void NodeUserPortraitController::OnSocialConnectionChange() {
  UpdateConnectButtonState();
  if (_socialConnectionController && _socialConnectionController->IsConnected()) HideFakeUser();
}

void NodeUserPortraitController::UpdateConnectButtonState() {
  if (!_actionButton) return;
  // This runs at each Init and each connection change; without the removal the listeners would
  // pile up and one press would open the popup several times.
  _actionButton->OnClick().RemoveAllListeners();
  const bool connected = _socialConnectionController && _socialConnectionController->IsConnected();
  if (connected || _isPlayer) return;
  // The listener holds the helper and not the node, so it needs no check that the node is alive.
  std::shared_ptr<IFacebookConnectUIFlowHelper> flow = _facebookConnectUiFlowHelper;
  _actionButton->OnClick().AddListener([flow] {
    if (flow) flow->ConnectWithUIPopup(FacebookActionSource::NodeUserPic);
  });
}

void NodeUserPortraitController::SetUserName() {
  if (!_userName) return;
  const std::string name =
      _mapModifier ? _mapModifier->GetUserName(_levelNumber, Language(), false) : std::string();
  const bool shown = !name.empty() && IsValidLevel(_levelNumber);
  // The label's parent is switched with it, so an empty name leaves no bare plate; a label without
  // a parent is switched itself.
  Engyn::Transform* plate = _userName->GetTransform().Parent();
  Engyn::SceneObject& plateObject = plate ? plate->GetSceneObject() : _userName->GetSceneObject();
  plateObject.SetActive(shown);
  if (shown) _userName->SetText(name);
}

std::string NodeUserPortraitController::Language() const {
  return _playerModel ? _playerModel->CampaignLanguage() : std::string();
}

void NodeUserPortraitController::OnDestroy() {
  Clear();
  // The hooks are registered in the first Init, so a node that never had one has nothing to
  // remove.
  if (_initialized && _socialConnectionController) {
    _socialConnectionController->UnregisterOnLoginCallback(_socialChanged, _socialChanged);
    _socialConnectionController->UnregisterOnLogoutCallback(_socialChanged, _socialChanged);
  }
  _playerImageChange = {};
}
