#pragma once
#include <cstdint>

#include "game/multiplayer/MultiplayerModel.hpp"

// One row of the milestones popup: a milestone and how far the player is from it.
struct MilestoneCellData {
  enum class MilestoneState : int32_t { COMPLETED = 0, NEXT = 1, TO_COMPLETE = 2 };

  MultiplayerModel::MilestoneData MilestoneData;
  MilestoneState State = MilestoneState::TO_COMPLETE;

  // Highest trophies first; equal trophies keep their order.
  static bool ComesBefore(const MilestoneCellData& a, const MilestoneCellData& b) {
    return a.MilestoneData.Trophies > b.MilestoneData.Trophies;
  }
};
