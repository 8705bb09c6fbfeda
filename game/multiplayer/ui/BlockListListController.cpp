/*
 * Keeps two lists of rows: the full sorted one, and the one in _Params.Data from which the views
 * are filled. SetItems replaces both, while FilterList builds the second anew from the first. Both
 * end in Rebuild, which resets the adapter and scrolls to the top.
 */
#include "game/multiplayer/ui/BlockListListController.hpp"

#include <algorithm>

#include "platform/engyn/scene/SceneObject.hpp"

void BlockListListController::Start() {
  ListAdapter::Start();
  // The template stays hidden; its copies show.
  if (_Params.itemPrefab) _Params.itemPrefab->SetActive(false);
  _started = true;
  Rebuild();
}

void BlockListListController::SetItems(const std::vector<BlockListCellData>& items) {
  _originalSortedItems = items;
  // Stable, so players with equal names keep the order they came in.
  std::stable_sort(_originalSortedItems.begin(), _originalSortedItems.end(), BlockListCellData::ComesBefore);
  _Params.Data = _originalSortedItems;
  Rebuild();
}

void BlockListListController::FilterList(const std::string& text) {
  _Params.Data.clear();
  for (const auto& row : _originalSortedItems) {
    const SocialData* user = row.UserData.get();
    // The match is case-sensitive: "an" keeps "Dan" but not "Andy". A row without data shows only
    // for an empty text.
    if (text.empty() ||
        (user && (user->Name.find(text) != std::string::npos || user->ID.find(text) != std::string::npos)))
      _Params.Data.push_back(row);
  }
  Rebuild();
}

void BlockListListController::Rebuild() {
  // Rows set before Start are only stored; Start then builds them.
  if (!_started) return;
  ResetItems(static_cast<int>(_Params.Data.size()), false, false);
  if (!_Params.Data.empty()) ScrollTo(0);
}

std::unique_ptr<BlockListViewsHolder> BlockListListController::CreateViewsHolder(int itemIndex) {
  auto holder = std::make_unique<BlockListViewsHolder>();
  holder->Init(_Params.itemPrefab, *Content(), itemIndex);
  // The copy comes from a hidden template and has to be switched on.
  if (holder->root) holder->root->GetSceneObject().SetActive(true);
  return holder;
}

void BlockListListController::UpdateViewsHolder(BlockListViewsHolder& holder) {
  if (holder.ItemIndex < 0 || holder.ItemIndex >= static_cast<int>(_Params.Data.size())) return;
  holder.SetData(_Params.Data[static_cast<size_t>(holder.ItemIndex)]);
}
