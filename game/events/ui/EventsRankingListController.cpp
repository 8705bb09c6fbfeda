/*
 * Turns the ranking data into list rows and shows them through recycled holders. SetData keeps its
 * inputs in members; once Start has run, each call rebuilds the rows through BuildItems and
 * SetItems, and before that the data waits for Start. Holders find their row in _Params.Data by
 * ItemIndex.
 */
#include "game/events/ui/EventsRankingListController.hpp"

#include <utility>

#include "game/events/ui/EventsRankingCellController.hpp"
#include "game/social/ui/RankingProviders.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

void EventsRankingListController::SetData(const std::optional<EventsRankingData>& data,
                                          const EventRewardsModel& table, const std::string& pointsIcon) {
  _rankingData = data;
  _eventRewardsModel = table;
  _pointsIcon = pointsIcon;
  if (_initialized) SetItems(BuildItems());
}

void EventsRankingListController::Start() {
  ListAdapter::Start();
  _initialized = true;
  SetItems(BuildItems());
  // The template stays hidden; its copies show.
  if (_Params.itemPrefab) _Params.itemPrefab->SetActive(false);
}

std::vector<EventsRankingCellData> EventsRankingListController::BuildItems() const {
  std::vector<EventsRankingCellData> rows;
  if (!_rankingData) return rows;
  rows.reserve(_rankingData->GeneralRankingData.size());
  for (const BaseRankingUserData& entry : _rankingData->GeneralRankingData) {
    EventsRankingCellData row;
    row.UserData = entry;
    if (_rankingImageProvider) row.PositionIcon = _rankingImageProvider->GetPositionIcon(entry.Position);
    if (_rankingFrameProvider) row.PositionFrame = _rankingFrameProvider->GetPositionIcon(entry.Position);
    std::vector<std::string> visuals;
    std::vector<ResourcePool> pools;
    // The vectors move into the row only when this place and its points earn a reward; otherwise
    // the row's reward fields stay as constructed.
    if (_eventRewardsModel.HasReward(entry.Position, visuals, pools, entry.Points)) {
      row.RewardIcons = std::move(visuals);
      row.Rewards = std::move(pools);
    }
    row.PointsIcon = _pointsIcon;
    // The player is recognised by place: with PlayerPosition 4, an entry whose Position is 4 is
    // marked.
    row.IsPlayer = entry.Position == _rankingData->PlayerPosition;
    rows.push_back(std::move(row));
  }
  return rows;
}

void EventsRankingListController::SetItems(std::vector<EventsRankingCellData> items) {
  // The rows go in before ResetItems, since UpdateViewsHolder indexes them.
  _Params.Data = std::move(items);
  ResetItems(static_cast<int>(_Params.Data.size()));
  const int32_t position = _rankingData ? _rankingData->PlayerPosition : 0;
  // The index is capped at the last row: with 10 rows, 12 becomes 9.
  if (auto index = _centre.ScrollTo(position, _Params.Data.size()))
    ScrollTo(std::min(*index, static_cast<int32_t>(_Params.Data.size()) - 1));
}

std::unique_ptr<EventsRankingViewsHolder> EventsRankingListController::CreateViewsHolder(int itemIndex) {
  auto holder = std::make_unique<EventsRankingEntryViewsHolderUserData>();
  holder->Init(_Params.itemPrefab, *Content(), itemIndex);
  // Start hides the template, so the copy is switched on here.
  if (holder->root) holder->root->GetSceneObject().SetActive(true);
  return holder;
}

void EventsRankingListController::UpdateViewsHolder(EventsRankingViewsHolder& holder) {
  // An index outside the rows leaves the holder's content as it was.
  if (holder.ItemIndex < 0 || holder.ItemIndex >= static_cast<int>(_Params.Data.size())) return;
  holder.CellData = _Params.Data[static_cast<size_t>(holder.ItemIndex)];
  holder.UpdateData(holder.CellData);
}
