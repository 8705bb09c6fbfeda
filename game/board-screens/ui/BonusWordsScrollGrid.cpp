/*
 * Feeds the words to a recycling grid: the start copies the list into the parameters, and a cell
 * takes its text by item index.
 */
#include "game/board-screens/ui/BonusWordsScrollGrid.hpp"

void BonusWordCellViewsHolder::CollectViews() {
  if (root) TitleText = root->GetSceneObject().GetComponentInChildren<Engyn::TextLabel>(true);
}

void BonusWordsScrollGrid::Start() {
  GridAdapter::Start();
  // A copy, so later changes to WordList don't reach the cells.
  _Params.Data = WordList;
  ResetItems(static_cast<int>(_Params.Data.size()));
}

void BonusWordsScrollGrid::UpdateViewsHolder(BonusWordCellViewsHolder& holder) {
  if (holder.ItemIndex < 0 || holder.ItemIndex >= static_cast<int>(_Params.Data.size())) return;
  if (holder.TitleText) holder.TitleText->SetText(_Params.Data[static_cast<size_t>(holder.ItemIndex)]);
}
