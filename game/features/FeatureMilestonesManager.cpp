/*
 * Works out which milestones are reached, claimed or next by comparing their goals with two stored
 * numbers, the points and the last claimed goal. A claim just raises the claimed goal, so no
 * milestone carries a flag of its own. The list is used in the order it was given and is not
 * sorted here, so it has to arrive by ascending goal.
 */
#include "game/features/FeatureMilestonesManager.hpp"

#include <algorithm>
#include <cstdint>

#include "framework/base/Log.hpp"
#include "game/model/IEconomyTracker.hpp"
#include "game/model/IPlayerResources.hpp"
#include "game/model/QPResourcesUtils.hpp"

FeatureMilestonesManager::FeatureMilestonesManager(std::string source, std::vector<MilestonePtr> milestones,
                                                   std::shared_ptr<FeatureMilestoneStorageData> storage,
                                                   std::shared_ptr<IPlayerResources> player)
    : _source(std::move(source)),
      _milestones(std::move(milestones)),
      _storage(storage ? std::move(storage) : std::make_shared<FeatureMilestoneStorageData>()),
      _player(std::move(player)) {
  // Null entries go first, since the searches dereference each element unchecked.
  std::erase(_milestones, nullptr);
}

int32_t FeatureMilestonesManager::LastMilestone() const {
  return _milestones.empty() ? 0 : _milestones.back()->Goal;
}

bool FeatureMilestonesManager::IsCompleted() const {
  return _milestones.empty() || _storage->MilestoneGoalClaimed >= LastMilestone();
}

// With goals 10, 20 and 30, a claimed goal of 10 and 25 points, 10 fails the first test and 20
// passes both, so 20 is the result.
bool FeatureMilestonesManager::TryGetMilestonePendingClaim(MilestonePtr& milestoneToClaim) const {
  for (const MilestonePtr& milestone : _milestones)
    if (milestone->Goal > _storage->MilestoneGoalClaimed && milestone->Goal <= _storage->MilestonePoints) {
      milestoneToClaim = milestone;
      return true;
    }
  milestoneToClaim = nullptr;
  return false;
}

bool FeatureMilestonesManager::HasPendingMilestoneToClaim() const {
  MilestonePtr pending;
  return TryGetMilestonePendingClaim(pending);
}

bool FeatureMilestonesManager::TryClaimNextMilestone(
    const std::function<void(const FeatureMilestoneData&)>& milestoneClaimed) {
  MilestonePtr pending;
  if (!TryGetMilestonePendingClaim(pending)) return false;
  // Recorded before the reward and the callback, so both already run with this milestone claimed;
  // a callback that claims again moves on to the next one.
  _storage->MilestoneGoalClaimed = pending->Goal;
  if (_player)
    QPResourcesUtils::GiveReward(*_player, pending->Reward(), _source, "", EconomyTracking::FromRoot());
  if (milestoneClaimed) milestoneClaimed(*pending);
  return true;
}

// Ignores the points, so the milestone found may be still out of reach or already waiting to be
// claimed.
bool FeatureMilestonesManager::TryGetNextMilestoneToClaim(MilestonePtr& milestoneToClaim) const {
  for (const MilestonePtr& milestone : _milestones)
    if (milestone->Goal > _storage->MilestoneGoalClaimed) {
      milestoneToClaim = milestone;
      return true;
    }
  milestoneToClaim = nullptr;
  return false;
}

// Needs an exact match, so a claimed goal that is no longer in the list finds nothing.
bool FeatureMilestonesManager::TryGetLastClaimedMilestone(MilestonePtr& lastClaimedMilestone) const {
  for (const MilestonePtr& milestone : _milestones)
    if (milestone->Goal == _storage->MilestoneGoalClaimed) {
      lastClaimedMilestone = milestone;
      return true;
    }
  lastClaimedMilestone = nullptr;
  return false;
}

// Once everything is claimed this stays on the last claimed milestone. Null is left for an empty
// list, or for a claimed goal that is past the others and matches none.
FeatureMilestonesManager::MilestonePtr FeatureMilestonesManager::GetCurrentMilestone() const {
  MilestonePtr milestone;
  if (TryGetNextMilestoneToClaim(milestone)) return milestone;
  if (TryGetLastClaimedMilestone(milestone)) return milestone;
  return nullptr;
}

// Zero or negative while a claim is waiting: goal 20 with 25 points gives -5.
int32_t FeatureMilestonesManager::GetPointsToNextMilestone() const {
  const MilestonePtr current = GetCurrentMilestone();
  if (!current) {
    Lanternfold::Base::Log::e(kWrongDataText);
    return 0;
  }
  // Goals and points come from outside data: the difference saturates instead of wrapping.
  const int64_t left = int64_t{current->Goal} - _storage->MilestonePoints;
  return static_cast<int32_t>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
}
