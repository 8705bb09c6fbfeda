/*
 * Feeds a recycling list with ranking rows and scrolls it to the player. SetData stores the
 * rankings and, once Start has run, hands the rows to SetItems, which resets the list and picks
 * the row to centre. The list adapter then uses CreateViewsHolder for new rows and
 * UpdateViewsHolder to bind an entry to a row by its index. The holder passes the result on to its
 * RankingListCell.
 */
#include "game/social/ui/RankingListController.hpp"

#include <algorithm>
#include <utility>

#include "game/social/ui/RankingListCell.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void RankingEntryViewsHolder::CollectViews() {
  ItemViewsHolder::CollectViews();
  // Looked up once per created row and cached, so binding needs no component search.
  if (root) _rankingCell = root->GetSceneObject().GetComponent<RankingListCell>();
}

void RankingEntryViewsHolder::UpdateData(const std::shared_ptr<RankingUserData>& data,
                                         const Engyn::Ref<Engyn::Sprite>& positionIcon, bool isPlayer,
                                         const Engyn::Color& rankingColor,
                                         const Engyn::Color& backgroundFrameColor,
                                         const Engyn::Color& frameColor, bool showSeparator) {
  UserData = data;
  if (_rankingCell)
    _rankingCell->SetData(data, positionIcon, isPlayer, rankingColor, backgroundFrameColor, frameColor,
                          showSeparator);
}

void RankingListController::Start() {
  ListAdapter::Start();
  // Must be set before the SetData call below, which would otherwise only store the data and
  // return.
  _started = true;
  if (_rankingData) SetData(*_rankingData);
  // Hides the template itself; CreateViewsHolder therefore activates each copy it makes.
  if (_Params.itemPrefab) _Params.itemPrefab->SetActive(false);
}

void RankingListController::SetData(const RankingData& rankingData) {
  // The copy outlives the call: Start replays it if data came early, and UpdateViewsHolder reads
  // PlayerPosition from it.
  _rankingData = rankingData;
  if (!_started) return;
  SetItems(rankingData.GeneralRankingData, rankingData.PlayerPosition);
}

void RankingListController::SetItems(std::vector<RankingCellData> items, int32_t playerPosition) {
  // The rows must be in place before ResetItems, because binding reads them by index.
  _Params.Data = std::move(items);
  const int count = static_cast<int>(_Params.Data.size());
  ResetItems(count);
  _centred.reset();
  // An empty list has no row to centre, and the clamp below would get an upper bound of -1, under
  // its lower bound.
  if (count == 0) return;
  // The row after the player's (index = position) stands in the middle, the last one past the end.
  const int32_t index = std::clamp(playerPosition, 0, count - 1);
  _centred = index;
  ScrollTo(index, 0.5f, 0.5f);
}

std::unique_ptr<RankingEntryViewsHolder> RankingListController::CreateViewsHolder(int itemIndex) {
  auto holder = std::make_unique<RankingEntryViewsHolder>();
  holder->Init(_Params.itemPrefab, *Content(), itemIndex);
  if (holder->root) holder->root->GetSceneObject().SetActive(true);
  return holder;
}

void RankingListController::UpdateViewsHolder(RankingEntryViewsHolder& holder) {
  // An index outside the current data leaves the holder untouched.
  if (holder.ItemIndex < 0 || holder.ItemIndex >= static_cast<int>(_Params.Data.size())) return;
  holder.CellData = _Params.Data[static_cast<size_t>(holder.ItemIndex)];
  const std::shared_ptr<RankingUserData>& entry = holder.CellData.RankingUserData;
  if (!entry) return;
  const int32_t position = entry->Position;
  // Without a provider the icon is an empty reference, and the colours below fall back to white.
  const Engyn::Ref<Engyn::Sprite> icon =
      _rankingImageProvider ? _rankingImageProvider->GetPositionIcon(position) : Engyn::Ref<Engyn::Sprite>();
  // The player is recognised by position, not by identity, so PlayerPosition must belong to the
  // same ranking as the rows.
  const bool isPlayer = _rankingData && position == _rankingData->PlayerPosition;
  const Engyn::Color white = Engyn::Color::white();
  const Engyn::Color rankingColor =
      _rankingColorsProvider ? _rankingColorsProvider->GetRankingColor(position) : white;
  const Engyn::Color frameColor =
      _rankingColorsProvider ? _rankingColorsProvider->GetFrameColor(position) : white;
  const Engyn::Color backgroundFrameColor =
      _rankingColorsProvider ? _rankingColorsProvider->GetBackgroundFrameColor(position) : white;
  holder.UpdateData(entry, icon, isPlayer, rankingColor, backgroundFrameColor, frameColor, true);
}
