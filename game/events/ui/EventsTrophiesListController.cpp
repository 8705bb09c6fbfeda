/*
 * SetData cuts the trophy strings into rows and keeps them in _rows; Show copies those into the
 * list's parameters, from which each row holder fills its cell. Data may come before or after
 * Start: before it the rows only wait, and Start shows them.
 */
#include "game/events/ui/EventsTrophiesListController.hpp"

#include "game/events/ui/TrophyListCell.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void TrophiesEntryViewsHolder::CollectViews() {
  if (root) Cell = root->GetSceneObject().GetComponent<TrophyListCell>();
}

int32_t EventsTrophiesListController::ImageCount() const {
  // A missing template, or one without a cell, counts as one image wide, so the rows can still be
  // cut.
  if (!_Params.itemPrefab) return 1;
  auto cell = _Params.itemPrefab->GetComponent<TrophyListCell>();
  return cell ? cell->ImageCount() : 1;
}

void EventsTrophiesListController::SetData(const std::vector<std::string>& trophiesData) {
  _rows = EventTrophies::Rows(trophiesData, ImageCount(), _minimumRows);
  if (_started) Show();
}

void EventsTrophiesListController::Start() {
  ListAdapter::Start();
  _started = true;
  // The template stays hidden; its copies show.
  if (_Params.itemPrefab) _Params.itemPrefab->SetActive(false);
  Show();
}

void EventsTrophiesListController::Show() {
  _Params.Data = _rows;
  ResetItems(static_cast<int>(_Params.Data.size()));
  ScrollTo(0);
}

std::unique_ptr<TrophiesEntryViewsHolder> EventsTrophiesListController::CreateViewsHolder(int itemIndex) {
  auto holder = std::make_unique<TrophiesEntryViewsHolder>();
  holder->Init(_Params.itemPrefab, *Content(), itemIndex);
  if (holder->root) holder->root->GetSceneObject().SetActive(true);
  return holder;
}

void EventsTrophiesListController::UpdateViewsHolder(TrophiesEntryViewsHolder& holder) {
  // An index outside the current rows, such as 3 when there are 3, leaves the cell as it was.
  if (holder.ItemIndex < 0 || holder.ItemIndex >= static_cast<int>(_Params.Data.size())) return;
  if (holder.Cell) holder.Cell->SetData(_Params.Data[static_cast<size_t>(holder.ItemIndex)]);
}
