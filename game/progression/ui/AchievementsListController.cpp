/*
 * Turns the achievements into a flat run of rows and feeds them to the recycling list. Init wraps
 * the work in an action that runs at once when the list has started and otherwise waits for Start.
 * After that the adapter callbacks look up a row's type, size and content by its index in
 * _Params.Data.
 */
#include "game/progression/ui/AchievementsListController.hpp"

#include <utility>

#include "game/progression/AchievementModel.hpp"
#include "game/progression/ui/AchievementsListCellVisualStateController.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

using CellType = AchievementsListCellData::CellType;

void AchievementsListController::Init(const Achievements& achievements) {
  // The achievements are captured by copy, so they are still there if the action runs later in
  // Start; a second Init before then replaces the first.
  _initAction = [this, achievements] { SetItems(CreateCellsData(achievements)); };
  if (_listInitialized) std::exchange(_initAction, nullptr)();
}

void AchievementsListController::Start() {
  ListAdapter::Start();
  // The templates stay hidden; their copies show.
  if (_Params.itemPrefab) _Params.itemPrefab->SetActive(false);
  if (_Params.SeparatorCellPrefab) _Params.SeparatorCellPrefab->SetActive(false);
  _listInitialized = true;
  // The member is emptied before the action runs, so one Init fills the list once.
  if (auto action = std::exchange(_initAction, nullptr)) action();
}

std::vector<AchievementsListCellData> AchievementsListController::CreateCellsData(
    const Achievements& achievements) {
  std::vector<AchievementsListCellData> cells;
  for (const auto& achievement : achievements)
    if (achievement && achievement->IsActiveAchievement()) cells.emplace_back(achievement);
  return cells;
}

void AchievementsListController::SetItems(const std::vector<AchievementsListCellData>& items) {
  _Params.Data.clear();
  for (size_t i = 0; i < items.size(); ++i) {
    // Only neighbours are compared and nothing is sorted: PendingClaim, PendingClaim, InProgress,
    // Completed give six rows, with separators at indexes 2 and 4.
    if (i > 0 && AchievementsListCellVisualStateController::GetVisualState(items[i - 1]) !=
                     AchievementsListCellVisualStateController::GetVisualState(items[i]))
      _Params.Data.push_back(AchievementsListCellData::CreateSeparator());
    _Params.Data.push_back(items[i]);
  }
  ResetItems(static_cast<int>(_Params.Data.size()), false, false);
  if (!_Params.Data.empty()) ScrollTo(0);
}

const Engyn::Ref<Engyn::SceneObject>& AchievementsListController::PrefabOf(CellType type) const {
  return type == CellType::Separator ? _Params.SeparatorCellPrefab : _Params.itemPrefab;
}

float AchievementsListController::GetSizeOfItem(const AchievementsListCellData& data) const {
  const auto& prefab = PrefabOf(data.Type());
  if (!prefab) return _Params.defaultItemSize;
  // Measured on the template, so rows of one type share one height.
  auto rect = prefab->GetComponent<Engyn::RectTransform>();
  return rect ? rect->GetRect().height : _Params.defaultItemSize;
}

CellType AchievementsListController::TypeAt(int itemIndex) const {
  // An index outside the rows counts as an achievement, which keeps the lookup below in bounds.
  if (itemIndex < 0 || itemIndex >= static_cast<int>(_Params.Data.size())) return CellType::Achievement;
  return _Params.Data[static_cast<size_t>(itemIndex)].Type();
}

std::unique_ptr<AchievementsListViewHolder> AchievementsListController::CreateViewsHolder(int itemIndex) {
  auto holder = std::make_unique<AchievementsListViewHolder>();
  holder->Init(PrefabOf(TypeAt(itemIndex)), *Content(), itemIndex);
  // Start hid the template, so its copy is switched on here.
  if (holder->root) holder->root->GetSceneObject().SetActive(true);
  return holder;
}

void AchievementsListController::UpdateViewsHolder(AchievementsListViewHolder& holder) {
  if (holder.ItemIndex < 0 || holder.ItemIndex >= static_cast<int>(_Params.Data.size())) return;
  holder.UpdateData(_Params.Data[static_cast<size_t>(holder.ItemIndex)]);
}

bool AchievementsListController::IsRecyclable(AchievementsListViewHolder& holder, int itemIndex) {
  return holder.IsRecyclable(TypeAt(itemIndex));
}

void AchievementsListController::CollectItemsSizes(int count, std::vector<float>& sizes) {
  if (count < 1) return;
  const int rows = static_cast<int>(_Params.Data.size());
  // The smallest of the three limits wins: a count of 5 with 3 rows writes at most three sizes and
  // leaves the other entries as they came.
  for (int i = 0; i < count && i < rows && i < static_cast<int>(sizes.size()); ++i)
    sizes[static_cast<size_t>(i)] = GetSizeOfItem(_Params.Data[static_cast<size_t>(i)]);
}
