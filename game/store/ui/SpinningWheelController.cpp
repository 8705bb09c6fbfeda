/*
 * Runs one spin from the draw to the claim. Spin asks the manager for a draw, its DrawCompleted
 * event stores the entry and turns the disc, the disc's stop event grants and shows the reward,
 * and the tap clears the state for the next spin. _rewardToGive and _granted together hold the
 * stage: no entry means idle, an entry without the grant means turning, an entry with the grant
 * waits for the tap. Init has to come first, since it finds the services and makes the
 * subscriptions that carry this path.
 */
#include "game/store/ui/SpinningWheelController.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ui/RewardInstantPopupController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/ISpinningWheelManager.hpp"
#include "game/store/SpinningWheelEntry.hpp"

void SpinningWheelController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<SpinningWheelController>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  d.Field(&SpinningWheelController::_spinningWheelManager, OptionalDependency());
  d.Field(&SpinningWheelController::_player, OptionalDependency());
  d.Field(&SpinningWheelController::_stack, OptionalDependency());
}

void SpinningWheelController::Init(SpinningWheelThemePtr theme) {
  // The engine makes the widget from its holder's template, out of the container's reach.
  Lanternfold::Dependency::Services::Inject(*this);
  _wheelTheme = std::move(theme);
  // Callbacks hold the wheel weakly, so one that arrives after the wheel is gone does nothing.
  Engyn::WeakRef<SpinningWheelController> self(Engyn::Ref<SpinningWheelController>(this));
  if (_spinningWheelManager) {
    _rewardsUpdated =
        _spinningWheelManager->RewardsUpdated().Subscribe([self](const SpinningWheelList& list) {
          if (auto wheel = self.Lock()) wheel->UpdateData(list);
        });
    _drawCompleted =
        _spinningWheelManager->DrawCompleted().Subscribe([self](const SpinningWheelEntryPtr& entry) {
          if (auto wheel = self.Lock()) wheel->DrawCompleted(entry);
        });
  }
  if (_wheelController) {
    _wheelStopped = _wheelController->WheelAnimationCompleted.Subscribe([self] {
      if (auto wheel = self.Lock()) wheel->WheelAnimationCompleted();
    });
    _wheelController->Init(_wheelTheme);
  }
  if (_themeController && _wheelTheme) _themeController->UpdateTheme(*_wheelTheme);
  // Comes after the subscriptions, so that a RewardsUpdated raised during this call already
  // reaches UpdateData and fills the pies.
  if (_spinningWheelManager && _wheelTheme)
    _spinningWheelManager->GenerateNewRewards(*_wheelTheme, SpinningWheelTheWheelController::TOTAL_REWARDS);
  if (_spinningWheelRewardController) _spinningWheelRewardController->ShowOrHideRewardAnimation(false);
  if (_lockController) {
    Engyn::Ref<Engyn::Transform> locked = _wheel;
    if (!locked && _wheelController) locked = Engyn::Ref<Engyn::Transform>(&_wheelController->GetTransform());
    _lockController->Init(locked, [self](bool on) {
      if (auto wheel = self.Lock()) wheel->OnSetLocked(on);
    });
  }
}

void SpinningWheelController::UpdateData(const SpinningWheelList& rewardsList) {
  if (_wheelController) _wheelController->UpdateRewardPiesInTheWheel(rewardsList, _player.get());
}

bool SpinningWheelController::Spin() {
  if (!_spinningWheelManager || _rewardToGive || IsAnimating()) return false;
  _spinningWheelManager->GetRandomRewardFromThePool();
  // Relies on DrawCompleted having run inside the call above, which is what sets _rewardToGive; a
  // draw without an entry gives false. With no disc, reward display or popup, the claim has
  // already cleared the entry, so the result is false as well.
  return static_cast<bool>(_rewardToGive);
}

void SpinningWheelController::DrawCompleted(const SpinningWheelEntryPtr& entry) {
  // One spin at a time: a draw made elsewhere while this one runs does not turn it again.
  if (!entry || _rewardToGive || IsAnimating()) return;
  _rewardToGive = entry;
  _granted = false;
  // Without a disc no stop event will come, so the completion step runs directly.
  if (!_wheelController) {
    WheelAnimationCompleted();
    return;
  }
  _wheelController->DoWheelAnimation(_wheelController->GetRewardPosition(entry));
}

void SpinningWheelController::WheelAnimationCompleted() {
  // A stop without a pending draw, or a second stop for the same draw, must not grant. _granted is
  // set before the manager is called, so a nested call stops here too.
  if (!_rewardToGive || _granted || !_wheelTheme) return;
  _granted = true;
  // Read before the grant: a no-ads reward turns to its alternative once owned.
  const ResourcePool reward = _rewardToGive->Reward(_player.get());
  if (_spinningWheelManager) _spinningWheelManager->GiveReward(*_wheelTheme, _rewardToGive);
  if (_spinningWheelRewardController) {
    _spinningWheelRewardController->ShowOrHideRewardAnimation(true);
    // The pie is redrawn from the reward read before the grant, so the disc, the display and the
    // event all name the same resources.
    if (_wheelController) _wheelController->RefreshPie(_rewardToGive, reward);
    _spinningWheelRewardController->ShowReward(*_rewardToGive, reward);
  }
  OnWheelAnimationCompleted.Raise(reward);
  if (!_spinningWheelRewardController) ShowRewardPopup(reward);
}

void SpinningWheelController::OnRewardTap() {
  // A tap while the wheel still turns is ignored; otherwise the entry would be dropped before its
  // grant.
  if (!_rewardToGive || !_granted) return;
  if (_spinningWheelRewardController) _spinningWheelRewardController->ShowOrHideRewardAnimation(false);
  // Cleared before the event is raised, so that a listener may start the next spin from inside it.
  _rewardToGive = {};
  _granted = false;
  OnRewardsClaimed.Raise();
}

void SpinningWheelController::ShowRewardPopup(const ResourcePool& reward) {
  Engyn::WeakRef<SpinningWheelController> self(Engyn::Ref<SpinningWheelController>(this));
  auto claimed = [self] {
    if (auto wheel = self.Lock()) wheel->OnRewardTap();
  };
  Engyn::Ref<RewardInstantPopupController> popupTemplate = RewardInstantPopupController::LoadTemplate();
  if (!popupTemplate || !_stack) {
    // With no popup there is nothing to tap. Claiming at once keeps _rewardToGive from staying
    // set, which would block further spins.
    claimed();
    return;
  }
  UIStackControllerExtension::InstantiateAndPushView<RewardInstantPopupController>(
      *_stack, popupTemplate, [&](RewardInstantPopupController& popup) { popup.Init(reward, claimed); },
      true);
}

void SpinningWheelController::SetLocked(bool locked) {
  _locked = locked;
  // Drops an unlock still in progress: its callback finds the flag cleared and returns without
  // touching the new state.
  _unlocking = false;
  if (_lockController)
    _lockController->SetLocked(locked);
  else
    OnSetLocked(locked);
}

void SpinningWheelController::OnSetLocked(bool locked) {
  if (_grayscaleController) _grayscaleController->SetChildrenGrayMaterialEnabled(locked);
}

void SpinningWheelController::PlayUnlock(std::function<void()> finished) {
  if (!_locked || !_lockController) {
    SetLocked(false);
    if (finished) finished();
    return;
  }
  // Marks this opening as the current one; _locked stays true until the animation reports its end.
  _unlocking = true;
  Engyn::WeakRef<SpinningWheelController> self(Engyn::Ref<SpinningWheelController>(this));
  _lockController->PlayUnlock([self, finished = std::move(finished)] {
    auto wheel = self.Lock();
    // When SetLocked has overruled the opening in the meantime, `finished` is not run either.
    if (!wheel || !wheel->_unlocking) return;
    wheel->_unlocking = false;
    wheel->_locked = false;
    wheel->OnSetLocked(false);
    if (finished) finished();
  });
}

void SpinningWheelController::OnDestroy() {
  _rewardsUpdated.Reset();
  _drawCompleted.Reset();
  _wheelStopped.Reset();
  Engyn::Behaviour::OnDestroy();
}
