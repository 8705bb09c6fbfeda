/*
 * Turns the manager's progress and the schedule's status into one display state, and the pending
 * milestone into its number in the list.
 */
#include "game/features/WrennaFeatureUIStateHelper.hpp"

#include "game/features/WrennaMilestoneManager.hpp"

WrennaFeatureVisualState WrennaFeatureUIStateHelper::GetVisualState(
    const WrennaMilestoneManager& milestoneManager,
    const FeatureScheduleManager<WrennaFeature>& scheduleManager) {
  const WrennaMilestone* pending = nullptr;
  const bool hasPending = milestoneManager.TryGetMilestonePendingClaim(pending);
  // Preview is tested first, so it hides even a milestone that waits to be claimed.
  if (scheduleManager.IsScheduleInPreview()) return WrennaFeatureVisualState::PREVIEW;
  // A reached milestone can still be collected after the schedule ends, under a state of its own;
  // without one the event shows as finished, even if goals were missed.
  if (!scheduleManager.IsScheduleRunning())
    return hasPending ? WrennaFeatureVisualState::READY_TO_COLLECT_INACTIVE
                      : WrennaFeatureVisualState::ALL_MILESTONES_ACHIEVED;
  const WrennaMilestone* next = nullptr;
  if (milestoneManager.TryGetNextMilestoneToClaim(next))
    return hasPending ? WrennaFeatureVisualState::READY_TO_COLLECT
                      : WrennaFeatureVisualState::NOTHING_TO_COLLECT;
  return milestoneManager.CurrentAmountOfResetsDone < milestoneManager.FeatureMaxResetAmount()
             ? WrennaFeatureVisualState::ALL_MILESTONES_ACHIEVED_PLAY_AGAIN
             : WrennaFeatureVisualState::ALL_MILESTONES_ACHIEVED;
}

int32_t WrennaFeatureUIStateHelper::GetMilestoneToClaimNum(
    const WrennaMilestoneManager& wrennaMilestonesManager, std::span<const WrennaMilestone> milestones) {
  const WrennaMilestone* pending = nullptr;
  const bool hasPending = wrennaMilestonesManager.TryGetMilestonePendingClaim(pending);
  int32_t number = 1;
  for (const WrennaMilestone& milestone : milestones) {
    // Compared by address, so the list must be the manager's own and not a copy. With goals 10,
    // 20, 30 and 20 pending the result is 2; with none pending it is 4.
    if (hasPending && &milestone == pending) return number;
    ++number;
  }
  return number;
}
