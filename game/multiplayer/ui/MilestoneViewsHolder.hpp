/*
 * Links a recycled list row to its cell controller, which stays null until CollectViews runs;
 * SetData does nothing before that.
 */
#pragma once
#include "game/multiplayer/ui/MilestoneCellController.hpp"
#include "platform/engyn/controls/ItemViewsHolder.hpp"

// One shown row of the milestones list.
class MilestoneViewsHolder : public Engyn::ItemViewsHolder {
 public:
  void CollectViews() override;
  void SetData(const MilestoneCellData& data);
  const Engyn::Ref<MilestoneCellController>& View() const { return _view; }

 private:
  Engyn::Ref<MilestoneCellController> _view;
};
