#pragma once
#include <cstdint>
#include <span>

#include "game/features/FeatureScheduleManager.hpp"
#include "game/features/WrennaMilestone.hpp"

class WrennaFeature;
class WrennaMilestoneManager;

enum class WrennaFeatureVisualState : int32_t {
  READY_TO_COLLECT = 0,
  NOTHING_TO_COLLECT = 1,
  ALL_MILESTONES_ACHIEVED_PLAY_AGAIN = 2,
  ALL_MILESTONES_ACHIEVED = 3,
  PREVIEW = 4,
  READY_TO_COLLECT_INACTIVE = 5,
};

// The one situation the popup and its widgets show, from the progress and the schedule's last
// reported status; it keeps nothing.
class WrennaFeatureUIStateHelper {
 public:
  static WrennaFeatureVisualState GetVisualState(
      const WrennaMilestoneManager& milestoneManager,
      const FeatureScheduleManager<WrennaFeature>& scheduleManager);
  // The pending milestone's 1-based place in the list; the list's size plus one when none is.
  static int32_t GetMilestoneToClaimNum(const WrennaMilestoneManager& wrennaMilestonesManager,
                                        std::span<const WrennaMilestone> milestones);
};
