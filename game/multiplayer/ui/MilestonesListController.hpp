#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "game/multiplayer/ui/MilestoneListParams.hpp"
#include "game/multiplayer/ui/MilestoneViewsHolder.hpp"
#include "platform/engyn/controls/ListAdapter.hpp"

// The milestones popup's recycling list, highest trophies first, every row from one template.
class MilestonesListController : public Engyn::ListAdapter<MilestoneListParams, MilestoneViewsHolder> {
  ENGYN_TYPE(MilestonesListController, (Engyn::ListAdapter<MilestoneListParams, MilestoneViewsHolder>))
 public:
  // Sets the rows (now, or once the list has started), then scrolls to that row of them.
  void SetData(const std::vector<MilestoneCellData>& items, int indexToFocus);
  void SetItems(const std::vector<MilestoneCellData>& items);

  const std::vector<MilestoneCellData>& Rows() const { return _originalSortedItems; }
  int Focused() const { return _focused; }

 protected:
  void Start() override;
  std::unique_ptr<MilestoneViewsHolder> CreateViewsHolder(int itemIndex) override;
  void UpdateViewsHolder(MilestoneViewsHolder& holder) override;

 private:
  std::vector<MilestoneCellData> _originalSortedItems;
  std::function<void()> _setAction;
  bool _started = false;
  int _focused = 0;
};
