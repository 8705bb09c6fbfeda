/*
 * Ties one list row to its cell: CollectViews looks for the cell controller on the row's root, and
 * whether it was found then tells achievement rows from separators.
 */
#include "game/progression/ui/AchievementsListViewHolder.hpp"

#include "game/progression/ui/AchievementsListCellController.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void AchievementsListViewHolder::CollectViews() {
  if (root) _cellController = root->GetSceneObject().GetComponent<AchievementsListCellController>();
}

void AchievementsListViewHolder::UpdateData(const AchievementsListCellData& data) {
  // A separator has no cell, so its data is ignored here.
  if (_cellController) _cellController->UpdateData(data);
}

bool AchievementsListViewHolder::IsRecyclable(AchievementsListCellData::CellType newCellType) const {
  switch (newCellType) {
    case AchievementsListCellData::CellType::Separator:
      return !_cellController;
    case AchievementsListCellData::CellType::Achievement:
      return static_cast<bool>(_cellController);
  }
  return false;
}
