/*
 * Turns a list of items into the cells of a recycling grid. Init filters the items into cell data
 * and wraps the fill in an action, which runs at once if the grid has started and otherwise waits
 * for Start. SetItems stores the data in the grid's parameters and resets the item count. Each
 * binding then goes by index from UpdateViewsHolder through the view holder to the cell
 * controller, which passes the data to the parts on its object.
 */
#include "game/progression/ui/VanityList.hpp"

#include <utility>

#include "game/progression/VanityManager.hpp"
#include "platform/engyn/controls/ScrollView.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void VanityListViewHolder::CollectViews() {
  if (root) _cellController = root->GetSceneObject().GetComponent<VanityListCellController>();
}

void VanityListViewHolder::UpdateData(const VanityListCellData& data) {
  if (_cellController) _cellController->UpdateData(data);
}

void VanityListController::Init(const Items& items, const std::shared_ptr<VanityManager>& manager) {
  // The items are read now: a later rebuild of the table does not change this fill.
  std::vector<VanityListCellData> cells =
      manager ? CreateCellsData(items, *manager) : std::vector<VanityListCellData>{};
  // The closure owns the cells, so they outlive this call. A second Init before Start replaces the
  // waiting action, and only the last fill is shown.
  _initAction = [this, cells = std::move(cells)] { SetItems(cells); };
  if (_listInitialized) std::exchange(_initAction, nullptr)();
}

void VanityListController::Start() {
  GridAdapter::Start();
  // The cell template stays hidden; its copies show.
  if (_Params.itemPrefab) _Params.itemPrefab->SetActive(false);
  // Set after the base has started and before the waiting fill runs, so from here on Init fills at
  // once.
  _listInitialized = true;
  if (auto action = std::exchange(_initAction, nullptr)) action();
}

std::vector<VanityListCellData> VanityListController::CreateCellsData(const Items& items,
                                                                      const VanityManager& manager) {
  std::vector<VanityListCellData> cells;
  // Null entries are dropped. An item that is no longer active stays if the player has unlocked
  // it.
  for (const auto& item : items)
    if (item && (item->IsActive() || manager.IsUnlocked(*item))) cells.push_back({item});
  return cells;
}

void VanityListController::SetItems(const std::vector<VanityListCellData>& cellData) {
  // Stored before the reset, because UpdateViewsHolder reads the cells from here by index.
  _Params.Data = cellData;
  ResetItems(static_cast<int>(_Params.Data.size()));
  // Back to the very start, above the first line's padding.
  if (auto scroll = GetSceneObject().GetComponent<Engyn::ScrollView>()) {
    if (IsHorizontal())
      scroll->SetHorizontalNormalizedPosition(0.f);
    else
      scroll->SetVerticalNormalizedPosition(1.f);
  }
}

void VanityListController::UpdateViewsHolder(VanityListViewHolder& holder) {
  // With 3 cells, indexes 0 to 2 are bound; -1 or 3 leaves the holder as it was.
  if (holder.ItemIndex < 0 || holder.ItemIndex >= static_cast<int>(_Params.Data.size())) return;
  holder.UpdateData(_Params.Data[static_cast<size_t>(holder.ItemIndex)]);
}

void VanityListCellController::Init() {
  // Reached at every binding, but the parts are collected only at the first; a part added to the
  // object later is not picked up.
  if (_initialized) return;
  _initialized = true;
  GetSceneObject().GetComponents(_visualsCreators);
  GetSceneObject().GetComponents(_visualsModifiers);
}

void VanityListCellController::UpdateData(const VanityListCellData& data) {
  _data = data;
  Init();
  // A copy: a part may rebind this cell while it runs.
  const VanityListCellData shown = _data;
  CreateVisuals(shown);
  ModifyVisuals(shown);
}

void VanityListCellController::CreateVisuals(const VanityListCellData& data) {
  for (const auto& creator : _visualsCreators)
    if (creator) creator->CreateVisuals(data);
}

void VanityListCellController::ModifyVisuals(const VanityListCellData& data) {
  for (const auto& modifier : _visualsModifiers)
    if (modifier) modifier->ModifyVisuals(data);
}
