/*
 * Declares a main-menu button that shows the player's avatar and opens a profile popup. The base
 * class's display queries get fixed answers, as the button is always shown and never carries a
 * notification. Its picture is refreshed by an avatar event instead of by OnAppeared.
 */
#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/shell/ui/BaseMainButtonController.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"

class IGameSocialUserManager;
class PlayerModel;
class ProfilePopupController;
namespace Lanternfold::Base {
class IPlayerData;
}
namespace Lanternfold::GUIControl {
class UIStackController;
}

// The title's profile button: the player's picture, following every change of it; opens the
// profile, or first asks for a name when the player has none.
class ProfileButtonController : public BaseMainButtonController {
  ENGYN_TYPE(ProfileButtonController, (BaseMainButtonController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_profileImage", _profileImage);
    v("_profilePopup", _profilePopup);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnPressButton", &ProfileButtonController::OnPressButton);
  }

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<ProfileButtonController>& d);

  bool HasNotification() override { return false; }
  bool IsDisplaying() override { return true; }
  void OnAppeared() override {}
  // Serves both as the first draw in Start and as the avatar-change handler, so it can run many
  // times.
  void SetImage();
  void OnPressButton();

  const Engyn::Ref<Engyn::Image>& ProfileImage() const { return _profileImage; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engyn::Ref<Engyn::Image> _profileImage;
  // Optional replacement for the shipped profile popup.
  Engyn::Ref<ProfilePopupController> _profilePopup;
  // Weak, so the button does not keep the stack alive; each press locks it again.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stackController;
  // Kept as a member because OnDestroy must remove the very action that Start added.
  Engyn::Action<> _onImageChange;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<IGameSocialUserManager> _socialUserManager;
  std::shared_ptr<Lanternfold::Base::IPlayerData> _playerData;
};
