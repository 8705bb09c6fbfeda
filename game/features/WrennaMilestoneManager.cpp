/*
 * Keeps the cat's progress and walks the milestone chain by it. At game load the stored numbers
 * are copied in; food then adds points, claims move the last claimed goal, and a restart clears
 * both and counts itself. The searches share TryGetMilestone and rely on the chain being sorted by
 * goal, since claimed milestones are not marked but found by comparing goals. The dependencies are
 * optional and tested before use.
 */
#include "game/features/WrennaMilestoneManager.hpp"

#include "game/features/WrennaFeatureStorageManager.hpp"
#include "game/model/IEconomyTracker.hpp"
#include "game/model/IPlayerResources.hpp"
#include "game/model/QPResourcesUtils.hpp"

using Lanternfold::AppEvents::AppEventsHook;
using Lanternfold::AppEvents::IAppEvents;

void WrennaMilestoneManager::OnDependencyReady() {
  if (!_appEvents) return;
  _loadedHook =
      AppEventsHook(_appEvents, &IAppEvents::GameWasLoaded, 0, _life.Guard(), [this] { OnGameLoaded(); });
  _restartHook = AppEventsHook(_appEvents, &IAppEvents::GameWillRestart, 0, _life.Guard(),
                               [this] { OnGameWillRestart(); });
}

void WrennaMilestoneManager::OnGameLoaded() {
  // The save is taken in before the subscription, so a schedule that starts afterwards zeroes the
  // loaded values instead of being overwritten by them.
  InitWithStoredData();
  if (_scheduleManager)
    _newScheduleSubscription = _scheduleManager->NewScheduleStarted.Subscribe(
        Engyn::Action<const SchedulePtr&>::Bind(this, &WrennaMilestoneManager::OnNewScheduleStarted));
}

void WrennaMilestoneManager::OnGameWillRestart() {
  _newScheduleSubscription.Reset();
}

void WrennaMilestoneManager::RewardPoint() {
  ++MilestonePoints;
  // Raised after the count, so handlers read the new total.
  MilestonesPointsUpdate.Raise();
}

void WrennaMilestoneManager::InitWithStoredData() {
  if (!_storage) return;
  MilestonePoints = _storage->LastSavedMilestonePoints;
  LastClaimedMilestoneGoal = _storage->LastClaimedMilestoneGoal;
  CurrentAmountOfResetsDone = _storage->LastAmountOfResetsDone;
  // Has to follow the three copies: from here on the storage saves the manager's numbers, which
  // until then are the old ones.
  _storage->OnStoredDataTaken();
}

void WrennaMilestoneManager::OnNewScheduleStarted(const SchedulePtr&) {
  StartNewProgress();
}

void WrennaMilestoneManager::StartNewProgress() {
  MilestonePoints = 0;
  LastClaimedMilestoneGoal = 0;
  CurrentAmountOfResetsDone = 0;
}

// Unlike StartNewProgress, this keeps the count of restarts.
void WrennaMilestoneManager::StartNewMilestoneProgress() {
  MilestonePoints = 0;
  LastClaimedMilestoneGoal = 0;
}

std::span<const WrennaMilestone> WrennaMilestoneManager::Milestones() const {
  return _featureModel ? _featureModel->Milestones() : std::span<const WrennaMilestone>();
}

bool WrennaMilestoneManager::TryGetMilestone(
    const WrennaMilestone*& milestoneToClaim,
    const std::function<bool(const WrennaMilestone&)>& condition) const {
  for (const WrennaMilestone& milestone : Milestones())
    if (condition(milestone)) {
      milestoneToClaim = &milestone;
      return true;
    }
  // A miss clears the caller's pointer, so none is left over from an earlier search.
  milestoneToClaim = nullptr;
  return false;
}

bool WrennaMilestoneManager::TryGetNextMilestoneToClaim(const WrennaMilestone*& milestoneToClaim) const {
  return TryGetMilestone(milestoneToClaim,
                         [this](const WrennaMilestone& m) { return m.Goal() > LastClaimedMilestoneGoal; });
}

// Goals 10 and 25 with 30 points and nothing claimed give 10 first; once that is claimed, the same
// points give 25.
bool WrennaMilestoneManager::TryGetMilestonePendingClaim(const WrennaMilestone*& milestoneToClaim) const {
  return TryGetMilestone(milestoneToClaim, [this](const WrennaMilestone& m) {
    return m.Goal() > LastClaimedMilestoneGoal && MilestonePoints >= m.Goal();
  });
}

void WrennaMilestoneManager::TryClaimNextMilestone() {
  const WrennaMilestone* pending = nullptr;
  if (TryGetMilestonePendingClaim(pending)) ClaimMilestone(*pending);
}

void WrennaMilestoneManager::ClaimMilestone(const WrennaMilestone& milestone) {
  // A copy: a handler may reload the configuration, which rebuilds the chain the argument lives in.
  const WrennaMilestone claimed = milestone;
  // Moved before the reward and the event, so a handler that looks for a pending milestone finds
  // the one after this, not this one again.
  LastClaimedMilestoneGoal = claimed.Goal();
  if (_player)
    QPResourcesUtils::GiveReward(*_player, claimed.Reward(), "wrenna_milestone", "",
                                 EconomyTracking::FromRoot());
  MilestoneClaimed.Raise(claimed);
}

bool WrennaMilestoneManager::CanResetMilestones() const {
  return CurrentAmountOfResetsDone < FeatureMaxResetAmount();
}

void WrennaMilestoneManager::TryResetMilestones() {
  // With a maximum of 2 the chain restarts at counts 0 and 1 and no more at 2. Without a model the
  // maximum is 0, so it does not restart.
  if (CurrentAmountOfResetsDone >= FeatureMaxResetAmount()) return;
  MilestonePoints = 0;
  LastClaimedMilestoneGoal = 0;
  ++CurrentAmountOfResetsDone;
  MilestonesReset.Raise(CurrentAmountOfResetsDone);
}

// Found by address, so the argument must be an element of the model's current chain; for a copy
// the loop runs through and the last goal comes back.
int32_t WrennaMilestoneManager::PreviousGoal(const WrennaMilestone& milestone) const {
  int32_t previous = 0;
  for (const WrennaMilestone& m : Milestones()) {
    if (&m == &milestone) return previous;
    previous = m.Goal();
  }
  return previous;
}

int32_t WrennaMilestoneManager::MyCalculateActiveMilestoneGoalForUI(int32_t points,
                                                                    bool getGoalAmount) const {
  const WrennaMilestone* next = nullptr;
  if (!TryGetNextMilestoneToClaim(next)) return points;
  const int32_t taken = getGoalAmount ? next->Goal() : points;
  // With goals 10 and 25, last claimed 10 and 18 points, the size is 25 - 10 = 15 and the points
  // inside are 18 - 10 = 8. Points past the goal are not cut off: 30 points give 20 of 15.
  return taken - PreviousGoal(*next);
}

int32_t WrennaMilestoneManager::CalculateActiveMilestoneCurrentAmountForUI() const {
  const WrennaMilestone* next = nullptr;
  if (!TryGetNextMilestoneToClaim(next)) return MilestonePoints;
  return MilestonePoints - PreviousGoal(*next);
}

int32_t WrennaMilestoneManager::CalculateActiveMilestoneGoalForUI() const {
  const WrennaMilestone* next = nullptr;
  // Zero once every milestone is claimed, so a caller that divides by the size has to test for it.
  if (!TryGetNextMilestoneToClaim(next)) return 0;
  return next->Goal() - PreviousGoal(*next);
}
