#pragma once
#include <vector>

#include "game/progression/ui/AchievementsListCellData.hpp"
#include "platform/engyn/controls/ListParams.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

// The achievements list's parameters: the achievement row (the item template), the separator
// row, and the rows in display order.
struct AchievementsRankingListParams : Engyn::ListParams {
  Engyn::Ref<Engyn::SceneObject> SeparatorCellPrefab;
  std::vector<AchievementsListCellData> Data;

  template <class V>
  void Fields(V& v) {
    ListParams::Fields(v);
    v("SeparatorCellPrefab", SeparatorCellPrefab);
  }
};
