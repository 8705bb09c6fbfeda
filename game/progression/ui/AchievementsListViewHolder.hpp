#pragma once
#include "game/progression/ui/AchievementsListCellData.hpp"
#include "platform/engyn/controls/ItemViewsHolder.hpp"
#include "platform/engyn/scene/Ref.hpp"

class AchievementsListCellController;

// One shown row of the achievements list: an achievement row (with its cell) or a separator.
class AchievementsListViewHolder : public Engyn::ItemViewsHolder {
 public:
  void CollectViews() override;
  void UpdateData(const AchievementsListCellData& data);
  // A separator reuses a holder without a cell, an achievement one with a cell.
  bool IsRecyclable(AchievementsListCellData::CellType newCellType) const;
  const Engyn::Ref<AchievementsListCellController>& Cell() const { return _cellController; }

 private:
  Engyn::Ref<AchievementsListCellController> _cellController;
};
