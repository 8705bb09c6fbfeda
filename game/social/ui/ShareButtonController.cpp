/*
 * Wires the invite button to Share and ties the reward animation to the component's life cycle.
 * Start injects the services, binds the click and hands the sequence to the animator; enabling
 * plays it, disabling pauses it and destruction kills it. Share reads the injected stack, so it
 * depends on Start having run.
 */
#include "game/social/ui/ShareButtonController.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/shell/ui/RewardButtonAnimator.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/social/ui/InviteFriendsPopupController.hpp"

void ShareButtonController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<ShareButtonController>& d) {
  using namespace Lanternfold::Dependency;
  d.WeakField(&ShareButtonController::_stackController, OptionalDependency());
  d.Field(&ShareButtonController::_trackingManager, OptionalDependency());
}

void ShareButtonController::Start() {
  Lanternfold::Dependency::Services::Inject(*this);
  if (_button) {
    // Clears whatever listeners the button had, so one click calls Share once.
    _button->OnClick().RemoveAllListeners();
    _button->OnClick().AddListener(Engyn::Action<>::Bind(this, &ShareButtonController::Share));
  }
  if (_rewardContainer) RewardButtonAnimator::Animate(_rewardSequence, *_rewardContainer);
}

void ShareButtonController::OnEnable() {
  BaseMainButtonController::OnEnable();
  RewardButtonAnimator::Play(_rewardSequence);
}

void ShareButtonController::OnDisable() {
  // Reverse order of OnEnable: the animation is paused before the base class does its own part.
  RewardButtonAnimator::Pause(_rewardSequence);
  BaseMainButtonController::OnDisable();
}

void ShareButtonController::OnDestroy() {
  RewardButtonAnimator::Kill(_rewardSequence);
  BaseMainButtonController::OnDestroy();
}

void ShareButtonController::Share() {
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = _stackController.Lock();
  // The loaded prefab is kept in the field, so later clicks do not load it again.
  if (!_popupTemplate) _popupTemplate = InviteFriendsPopupController::LoadPrefab();
  if (stack && _popupTemplate)
    UIStackControllerExtension::InstantiateAndPushView(*stack, _popupTemplate, {}, true);
  SoundPlayer::Play(kOpenSound);
  if (_trackingManager) _trackingManager->Screens.TrackInviteFriendPopupOpen();
}
