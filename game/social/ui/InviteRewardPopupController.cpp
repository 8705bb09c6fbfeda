/*
 * Runs a one-box reward popup from loading to claim. OnLoad wires the box and the collect button,
 * and OnAppeared fetches the reward from the subclass. Choosing the box reveals the reward; the
 * end of its highlight brings in the collect button. Pressing that gives the reward, records the
 * claim through DoClaim and starts the shrink, whose end raises OnClaim and hides the popup.
 * One-way flags keep each stage from running twice.
 */
#include "game/social/ui/InviteRewardPopupController.hpp"
#include "game/shell/ui/CollectButtonShrink.hpp"

#include "framework/dependency/Services.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/model/IEconomyManager.hpp"
#include "game/model/IEconomyTracker.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/social/IInviteManager.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void InviteRewardPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<InviteRewardPopupController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&InviteRewardPopupController::_inviteManager, OptionalDependency());
  d.Field(&InviteRewardPopupController::_economyManager, OptionalDependency());
  d.Field(&InviteRewardPopupController::_trackingManager, OptionalDependency());
  d.Field(&InviteRewardPopupController::_playerModel, OptionalDependency());
}

void InviteRewardPopupController::OnLoad() {
  UIViewController::OnLoad();
  Lanternfold::Dependency::Services::Inject(*this);
  if (_rewardsWidget) _rewardsWidget->GetSceneObject().SetActive(false);
  if (_hideOnReward) _hideOnReward->SetAlpha(1.f);
  // The callbacks hold a weak reference: the popup owns the button they hang on, so a strong one
  // would form a cycle and keep both alive.
  Engyn::WeakRef<InviteRewardPopupController> self(Engyn::Ref<InviteRewardPopupController>(this));
  if (_choiceButton) {
    _selected = _choiceButton->OnSelected.Subscribe([self](int index) {
      if (auto popup = self.Lock()) popup->OnBoxSelected(index);
    });
    _highlighted = _choiceButton->OnHighlightCompleted.Subscribe([self](int index) {
      if (auto popup = self.Lock()) popup->OnBoxHighlighted(index);
    });
    _choiceButton->Init(0, 0.f);
  }
  if (_collectButton) {
    _collectButton->GetSceneObject().SetActive(false);
    if (_collectButtonCanvasGroup) _collectButtonCanvasGroup->SetAlpha(0.f);
    _collectButton->OnClick().RemoveAllListeners();
    _collectButton->OnClick().AddListener([self] {
      if (auto popup = self.Lock()) popup->OnClaimButton();
    });
  }
  // Runs last so that the subclass hook finds the injected services and the wired controls.
  InitDerived();
}

void InviteRewardPopupController::OnAppeared() {
  UIViewController::OnAppeared();
  _reward = CalculateReward();
  if (_rewardsWidget) _rewardsWidget->Init(_reward);
}

// The index is ignored because there is only one box. The flag and the dropped subscription make a
// second tap do nothing.
void InviteRewardPopupController::OnBoxSelected(int) {
  if (_boxChosen) return;
  _boxChosen = true;
  _selected.Reset();
  if (_rewardsWidget) _rewardsWidget->GetSceneObject().SetActive(true);
  if (_choiceButton) _choiceButton->DoHighlight();
  if (_hideOnReward) Engyn::tween::Fade(*_hideOnReward, 0.f, kHideOnRewardDuration);
  SoundPlayer::Play(kSelectSound);
  // A box that cannot play its highlight still leads to the collect button.
  if (!_choiceButton || !_choiceButton->Animator()) OnBoxHighlighted(0);
}

// Reached from the highlight event or directly from OnBoxSelected. Dropping the subscription stops
// a later highlight from replaying the fade and sound, and the collected check keeps a late one
// from bringing the button back after a press.
void InviteRewardPopupController::OnBoxHighlighted(int) {
  _highlighted.Reset();
  if (!_collectButton || _collected) return;
  _collectButton->GetSceneObject().SetActive(true);
  if (_collectButtonCanvasGroup)
    Engyn::tween::Fade(*_collectButtonCanvasGroup, 1.f, _kCollectButtonApparitionDuration);
  SoundPlayer::Play(kCollectShownSound);
}

// The reward and the claim are settled at the press, before the animation, so they do not depend
// on the shrink finishing. The flag is set first, so a repeated press cannot give the reward
// twice.
void InviteRewardPopupController::OnClaimButton() {
  if (_collected) return;
  _collected = true;
  if (_collectButton) _collectButton->OnClick().RemoveAllListeners();
  if (_playerModel)
    QPResourcesUtils::GiveRewardOrPayCost(*_playerModel, _reward, true, EconomyTracking::FromRoot(),
                                          TrackCategory(), "", "", false);
  DoClaim();
  Engyn::WeakRef<InviteRewardPopupController> self(Engyn::Ref<InviteRewardPopupController>(this));
  ShrinkCollectButton(_collectButton, _kCollectButtonDisappearDuration, [self] {
    if (auto popup = self.Lock()) popup->OnShrinkDone();
  });
}

// Listeners of OnClaim run before the popup hides, when DoClaim has already been called.
void InviteRewardPopupController::OnShrinkDone() {
  if (_claimRaised) return;
  _claimRaised = true;
  OnClaim.Raise();
  SoundPlayer::Play(kCollectSound);
  Hide();
  if (_choiceButton) _choiceButton->Hide();
}

void InviteRewardPopupController::OnDestroy() {
  _selected.Reset();
  _highlighted.Reset();
  UIViewController::OnDestroy();
}
