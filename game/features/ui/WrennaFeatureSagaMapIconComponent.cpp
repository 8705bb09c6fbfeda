/*
 * Tells the map icon whether a reward waits, and refreshes it on milestone events between game
 * load and restart.
 */
#include "game/features/ui/WrennaFeatureSagaMapIconComponent.hpp"

bool WrennaFeatureSagaMapIconComponent::IsRewardToCollect() const {
  const WrennaMilestone* pending = nullptr;
  if (!_milestoneManager || !_scheduleManager || !_storage ||
      !_milestoneManager->TryGetMilestonePendingClaim(pending))
    return false;
  // Only the lookup's result matters; the schedule it fills in is dropped.
  FeatureScheduleTracker::SchedulePtr schedule;
  return _scheduleManager->TryGetScheduleWithHashId(_storage->LastScheduleHashId, schedule);
}

void WrennaFeatureSagaMapIconComponent::OnGameLoaded() {
  FeatureSagaMapIconComponent<WrennaFeature>::OnGameLoaded();
  // Without the manager there is nothing to subscribe to, and the icon keeps just the base
  // behaviour.
  if (!_milestoneManager) return;
  _pointsUpdate = _milestoneManager->MilestonesPointsUpdate.Subscribe(
      Engyn::Action<>::Bind(this, &WrennaFeatureSagaMapIconComponent::OnMilestonesUpdate));
  _milestoneClaimed =
      _milestoneManager->MilestoneClaimed.Subscribe(Engyn::Action<const WrennaMilestone&>::Bind(
          this, &WrennaFeatureSagaMapIconComponent::OnMilestoneClaimed));
}

void WrennaFeatureSagaMapIconComponent::OnGameWillRestart() {
  FeatureSagaMapIconComponent<WrennaFeature>::OnGameWillRestart();
  // Both handlers are bound to this object; dropping them here leaves the next OnGameLoaded to
  // subscribe afresh.
  _pointsUpdate.Reset();
  _milestoneClaimed.Reset();
}
