/*
 * Shows milestone rows in sorted order and recycles their views. SetData stores its work as an
 * action that runs at once after Start, or inside Start if it came earlier. UpdateViewsHolder then
 * reads rows from _Params.Data, a copy of the sorted vector.
 */
#include "game/multiplayer/ui/MilestonesListController.hpp"

#include <algorithm>
#include <utility>

#include "platform/engyn/scene/SceneObject.hpp"

void MilestonesListController::Start() {
  ListAdapter::Start();
  // The template stays hidden; its copies show.
  if (_Params.itemPrefab) _Params.itemPrefab->SetActive(false);
  _started = true;
  if (auto action = std::exchange(_setAction, nullptr)) action();
}

void MilestonesListController::SetData(const std::vector<MilestoneCellData>& items, int indexToFocus) {
  // Captures the items by value because the caller's vector may be gone by Start; a second early
  // call replaces the first.
  _setAction = [this, items, indexToFocus] {
    SetItems(items);
    // With 5 rows an index of 9 becomes 4; with none it becomes 0.
    _focused = std::clamp(indexToFocus, 0, std::max(0, static_cast<int>(_originalSortedItems.size()) - 1));
    if (!_originalSortedItems.empty()) ScrollTo(_focused);
  };
  if (_started) std::exchange(_setAction, nullptr)();
}

void MilestonesListController::SetItems(const std::vector<MilestoneCellData>& items) {
  _originalSortedItems = items;
  std::stable_sort(_originalSortedItems.begin(), _originalSortedItems.end(), MilestoneCellData::ComesBefore);
  _Params.Data = _originalSortedItems;
  ResetItems(static_cast<int>(_Params.Data.size()), false, false);
  if (!_Params.Data.empty()) ScrollTo(0);
}

std::unique_ptr<MilestoneViewsHolder> MilestonesListController::CreateViewsHolder(int itemIndex) {
  auto holder = std::make_unique<MilestoneViewsHolder>();
  holder->Init(_Params.itemPrefab, *Content(), itemIndex);
  // Copies of the hidden template must be switched on.
  if (holder->root) holder->root->GetSceneObject().SetActive(true);
  return holder;
}

void MilestonesListController::UpdateViewsHolder(MilestoneViewsHolder& holder) {
  if (holder.ItemIndex < 0 || holder.ItemIndex >= static_cast<int>(_Params.Data.size())) return;
  holder.SetData(_Params.Data[static_cast<size_t>(holder.ItemIndex)]);
}
