#pragma once
#include <cstdint>

#include "framework/attributes/AttrDic.hpp"

// The player's milestone progress in a feature: the points collected and the goal of the last
// milestone claimed (0: none).
class FeatureMilestoneStorageData {
 public:
  static constexpr const char* kMilestoneGoalClaimedKey = "milestone_goal_claimed";
  static constexpr const char* kMilestonePointsKey = "milestone_points";

  // Missing keys read 0.
  void Parse(const Lanternfold::Attributes::AttrDic& data);
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> Serialize() const;
  void Clear();

  int32_t MilestonePoints = 0;
  int32_t MilestoneGoalClaimed = 0;
};
