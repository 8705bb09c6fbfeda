/*
 * Drives a trophy bar through one milestone at a time, in a loop of callbacks. InitAndPlayAnim
 * copies the milestone, fills the bar and starts its animation; OnAnimationFinish either claims
 * the milestone and, after a delay, goes through ShowProgressBar and PlayNextReward back to
 * InitAndPlayAnim, or ends the run. LastTrophiesShown in the player model carries the progress
 * from one round to the next, so Claim must update it before the next round reads it. The finish
 * callback is kept across rounds and runs when the loop ends.
 */
#include "game/multiplayer/ui/MultiplayerMilestoneController.hpp"

#include <algorithm>

#include "framework/dependency/Services.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "platform/engyn/anim/Tween.hpp"

void MultiplayerMilestoneController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<MultiplayerMilestoneController>& d) {
  // Optional, so the model may be absent: InitAndPlayAnim tests the field after injection and then
  // treats the case like having no milestone.
  d.Field(&MultiplayerMilestoneController::_playerMultiplayer, Lanternfold::Dependency::OptionalDependency());
}

void MultiplayerMilestoneController::InitAndPlayAnim(std::function<void()> onAnimationFinish,
                                                     Engyn::Ref<TopBarView> topBar,
                                                     const MultiplayerModel::MilestoneData* milestoneData,
                                                     int32_t baseValue) {
  _onAnimationFinish = std::move(onAnimationFinish);
  _topBar = std::move(topBar);
  // A copy, so the later callbacks do not depend on how long the caller's pointer stays valid.
  _milestoneData = milestoneData ? std::optional(*milestoneData) : std::nullopt;
  // Cleared first, so that a model from an earlier round cannot pass for one supplied by this
  // injection.
  _playerMultiplayer = nullptr;
  Lanternfold::Dependency::Services::Inject(*this);
  const bool none = !_milestoneData || !_playerMultiplayer || !_progressBarWithReward;
  if (_congratsText) _congratsText->SetActive(none);
  if (_nextMilestoneTitle) _nextMilestoneTitle->SetActive(!none);
  if (none) {
    if (_progressBarWithReward) _progressBarWithReward->GetSceneObject().SetActive(false);
    // Here the callback runs before InitAndPlayAnim returns, so a caller must be ready for it at
    // once.
    if (_onAnimationFinish) _onAnimationFinish();
    return;
  }
  _progressBarWithReward->GetSceneObject().SetActive(true);
  _progressBarWithReward->SetBarLocalizedTextFormat(_kTrophiesTid);
  _progressBarWithReward->SetTrackingInfo("multiplayer", "milestone");
  _progressBarWithReward->Init(_playerMultiplayer->LastTrophiesShown, _milestoneData->Trophies,
                               std::make_shared<ResourcePool>(_milestoneData->Reward), _topBar, {},
                               baseValue);
  _claimed = false;
  // The reward is credited from the start of its flight, even when the lobby goes before it
  // lands: the milestone is claimed in that same step, so it is paid once.
  _rewardFlight = _progressBarWithReward->OnRewardFlightStarted.Subscribe(
      Engyn::Action<>::Keyed(this, "MultiplayerMilestoneController.Claim", [this] { Claim(); }));
  // The bar may call back after this object is gone; the guard is tested before `this` is used.
  const LifeGuard alive = _life.Guard();
  _progressBarWithReward->SetValueAnimated(
      _playerMultiplayer->MaxTrophies,
      [this, alive] {
        if (alive) OnAnimationFinish();
      },
      1.f);
}

// Reached from the start of the reward's flight and again from OnAnimationFinish, whichever comes
// first. The flag is set before the model is told, so a second call returns without paying again.
void MultiplayerMilestoneController::Claim() {
  if (_claimed || !_milestoneData || !_playerMultiplayer) return;
  _claimed = true;
  _rewardFlight.Reset();
  _playerMultiplayer->LastTrophiesShown = _milestoneData->Trophies;
  _playerMultiplayer->OnMilestoneClaimed(*_milestoneData);
}

// With the last shown value at 80, a maximum of 250 and milestones at 100 and 300, the first round
// claims 100 and schedules the next from base 100. That round falls short of 300, stores 250 as
// the last value shown and runs the finish callback.
void MultiplayerMilestoneController::OnAnimationFinish() {
  _rewardFlight.Reset();
  if (!_playerMultiplayer || !_milestoneData) return;
  if (_playerMultiplayer->MaxTrophies >= _milestoneData->Trophies) {
    Claim();
    const LifeGuard alive = _life.Guard();
    auto call = Engyn::tween::DelayedCall(kNextMilestoneDelay, [this, alive] {
      if (alive) ShowProgressBar();
    });
    // Ties the delayed call to this object, which is how the Kill in OnDestroy finds it.
    call->SetTarget(this);
    return;
  }
  _playerMultiplayer->LastTrophiesShown = _playerMultiplayer->MaxTrophies;
  if (_onAnimationFinish) _onAnimationFinish();
}

void MultiplayerMilestoneController::ShowProgressBar() {
  if (!_progressBarWithReward) return;
  const LifeGuard alive = _life.Guard();
  _progressBarWithReward->ShowProgressBar([this, alive] {
    if (alive) PlayNextReward();
  });
}

void MultiplayerMilestoneController::PlayNextReward() {
  if (!_playerMultiplayer || !_milestoneData) return;
  // Read before the call, because InitAndPlayAnim overwrites _milestoneData with the next
  // milestone.
  const int32_t base = _milestoneData->Trophies;
  InitAndPlayAnim(_onAnimationFinish, _topBar, _playerMultiplayer->GetNextMilestone(), base);
}

void MultiplayerMilestoneController::OnDestroy() {
  _rewardFlight.Reset();
  Engyn::tween::Kill(this);
}
