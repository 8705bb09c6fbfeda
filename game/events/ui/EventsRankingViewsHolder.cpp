/*
 * Connects a list row to its cell: CollectViews looks the cell up on the row's root, and
 * UpdateData passes row data to it.
 */
#include "game/events/ui/EventsRankingViewsHolder.hpp"

#include "game/events/ui/EventsRankingCellController.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void EventsRankingViewsHolder::CollectViews() {
  ItemViewsHolder::CollectViews();
  DoCollectViews();
}

void EventsRankingEntryViewsHolderUserData::DoCollectViews() {
  if (root) _rankingCell = root->GetSceneObject().GetComponent<EventsRankingCellController>();
}

void EventsRankingEntryViewsHolderUserData::UpdateData(const EventsRankingCellData& row) {
  UserData = row;
  // Without a root or cell component only UserData changes.
  if (_rankingCell) _rankingCell->SetData(row);
}
