#pragma once
#include <vector>

#include "game/multiplayer/ui/MilestoneCellData.hpp"
#include "platform/engyn/controls/ListParams.hpp"

// The milestones list's parameters: the row template (the item template) and the rows.
struct MilestoneListParams : Engyn::ListParams {
  std::vector<MilestoneCellData> Data;

  template <class V>
  void Fields(V& v) {
    ListParams::Fields(v);
  }
};
