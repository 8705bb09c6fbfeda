#pragma once
#include <cstdint>
#include <memory>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

class FriendsManager;
class IFacebookConnectUIFlowHelper;
class IGameSocialConnectionController;
class IGameSocialUserManager;
class IMapModifier;
class NodeUserPortraitAnimator;
class PlayerModel;
namespace Engyn {
class Button;
class Image;
class Sprite;
class TextLabel;
}  // namespace Engyn

// The portrait over a level node: the player's own avatar on the player's level (hopping), a
// friend's or a made-up player's on theirs, with the name plate; a press on someone else's
// portrait while unconnected opens the social connect flow.
class NodeUserPortraitController : public Engyn::Behaviour {
  ENGYN_TYPE(NodeUserPortraitController, (Engyn::Behaviour))
 public:
  // The services it is given at each Init (Services::Inject), all optional.
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<NodeUserPortraitController>& d);
  // Not levels: before the first set-up, and the map's marker for none.
  static constexpr int32_t kNoLevel = -1;
  static constexpr int32_t kNotALevel = -10;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_userPhoto", _userPhoto);
    v("_userName", _userName);
    v("_actionButton", _actionButton);
    v("_animator", _animator);
  }

  // The modifier is the mode bundle's, guarded by the bundle: none once the bundle is gone.
  void Init(int32_t levelNumber, Guarded<IMapModifier> mapModifier);
  void Show();
  void Hide();
  void Clear();
  void CancelUserImage();
  void HideFakeUser();
  void TryDisplayFakeUserAvatar();
  void LoadUserImage(const std::string& avatarId);
  // The player's own avatar.
  void LoadUserImage();
  static bool IsValidLevel(int32_t level) { return level != kNoLevel && level != kNotALevel; }

  int32_t LevelNumber() const { return _levelNumber; }
  bool DisplayingFakeUser() const { return _displayingFakeUser; }
  const Engyn::Ref<Engyn::Image>& UserPhoto() const { return _userPhoto; }
  const Engyn::Ref<Engyn::TextLabel>& UserName() const { return _userName; }
  const Engyn::Ref<NodeUserPortraitAnimator>& Animator() const { return _animator; }

 protected:
  void OnDestroy() override;

 private:
  void OnUserImageLoaded();
  void OnSocialConnectionChange();
  void UpdateConnectButtonState();
  void SetUserName();
  bool IsPlayerNode() const;
  std::string Language() const;

  Engyn::Ref<Engyn::Image> _userPhoto;
  Engyn::Ref<Engyn::TextLabel> _userName;
  Engyn::Ref<Engyn::Button> _actionButton;
  Engyn::Ref<NodeUserPortraitAnimator> _animator;

  bool _initialized = false;
  // Registered for both the login and the logout, removed by the same action.
  Engyn::Action<> _socialChanged;
  int32_t _levelNumber = kNoLevel;
  Engyn::Ref<Engyn::Sprite> _defaultUserPhoto;
  bool _displayingFakeUser = false;
  bool _isPlayer = false;
  Guarded<IMapModifier> _mapModifier;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<IGameSocialUserManager> _socialUserManager;
  std::shared_ptr<IGameSocialConnectionController> _socialConnectionController;
  std::shared_ptr<FriendsManager> _friendsManager;
  std::shared_ptr<IFacebookConnectUIFlowHelper> _facebookConnectUiFlowHelper;
  Engyn::Subscription _playerImageChange;
};
