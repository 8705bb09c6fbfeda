#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/features/FeatureMilestoneData.hpp"
#include "game/features/FeatureMilestoneStorageData.hpp"

class IPlayerResources;

// Reaching and claiming a feature's milestones, in ascending order of goal, one claim at a time.
// Every search walks the list in order and takes the first match. A list without milestones has
// nothing to reach and counts as completed.
class FeatureMilestonesManager {
 public:
  using MilestonePtr = std::shared_ptr<FeatureMilestoneData>;
  static constexpr const char* kWrongDataText = "Trying to get current milestone progress with wrong data";

  // The player is who the rewards go to (none: given to nobody, still claimed).
  FeatureMilestonesManager(std::string source, std::vector<MilestonePtr> milestones,
                           std::shared_ptr<FeatureMilestoneStorageData> storage,
                           std::shared_ptr<IPlayerResources> player);

  const std::vector<MilestonePtr>& Milestones() const { return _milestones; }
  FeatureMilestoneStorageData& MilestoneStorageData() const { return *_storage; }

  int32_t MilestonePoints() const { return _storage->MilestonePoints; }
  void IncreaseMilestoneCount() {
    if (_storage->MilestonePoints < INT32_MAX) ++_storage->MilestonePoints;
  }

  // The last milestone's goal; 0 without milestones.
  int32_t LastMilestone() const;
  bool IsCompleted() const;

  bool TryGetMilestonePendingClaim(MilestonePtr& milestoneToClaim) const;
  bool HasPendingMilestoneToClaim() const;
  bool TryClaimNextMilestone(const std::function<void(const FeatureMilestoneData&)>& milestoneClaimed = {});
  bool TryGetNextMilestoneToClaim(MilestonePtr& milestoneToClaim) const;
  bool TryGetLastClaimedMilestone(MilestonePtr& lastClaimedMilestone) const;
  MilestonePtr GetCurrentMilestone() const;
  int32_t GetPointsToNextMilestone() const;

 private:
  std::string _source;
  std::vector<MilestonePtr> _milestones;
  std::shared_ptr<FeatureMilestoneStorageData> _storage;
  std::shared_ptr<IPlayerResources> _player;
};
