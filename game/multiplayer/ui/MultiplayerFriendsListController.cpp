/*
 * Turns a flat set of friends into a scrolling list with an online and an offline group, and fills
 * its rows as they are created or recycled. SetItems keeps the sorted, titled rows in
 * _originalSortedItems and copies them to _Params.Data, the working rows that the adapter
 * callbacks read by index. FilterList rebuilds the working rows from the kept ones, so a search
 * loses nothing. Rebuild does nothing before Start, which then shows whatever rows were handed
 * over earlier.
 */
#include "game/multiplayer/ui/MultiplayerFriendsListController.hpp"

#include <algorithm>

#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void MultiplayerFriendsListController::Start() {
  ListAdapter::Start();
  // The templates stay hidden; their copies show.
  if (_Params.itemPrefab) _Params.itemPrefab->SetActive(false);
  if (_Params.TitleCellPrefab) _Params.TitleCellPrefab->SetActive(false);
  _started = true;
  Rebuild();
}

std::vector<MultiplayerFriendCellData> MultiplayerFriendsListController::AddCategories(
    std::vector<MultiplayerFriendCellData> items) {
  // Title rows in the input are dropped here, so rows that already carry titles do not get them
  // twice.
  std::vector<MultiplayerFriendCellData> friends;
  for (auto& row : items)
    if (row.IsTitleEmpty) friends.push_back(std::move(row));
  // Stable, so friends that compare equal keep their incoming order. The titles below rely on this
  // order putting online friends first.
  std::stable_sort(friends.begin(), friends.end(), MultiplayerFriendCellData::ComesBefore);
  std::vector<MultiplayerFriendCellData> rows;
  // Online A with offline B and C gives: online title, A, offline title, B, C. Without A the
  // offline title comes first, and an empty input gives no rows at all.
  if (!friends.empty() && friends.front().IsOnline)
    rows.push_back(MultiplayerFriendCellData::TitleRow(_kOnlineTid, true));
  bool offlineTitled = false;
  for (auto& row : friends) {
    if (!row.IsOnline && !offlineTitled) {
      rows.push_back(MultiplayerFriendCellData::TitleRow(_kOfflineTid, false));
      offlineTitled = true;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

void MultiplayerFriendsListController::SetItems(const std::vector<MultiplayerFriendCellData>& items) {
  _originalSortedItems = AddCategories(items);
  // The working rows are replaced too, so a search in force ends until FilterList runs again.
  _Params.Data = _originalSortedItems;
  Rebuild();
}

void MultiplayerFriendsListController::FilterList(const std::string& text) {
  // The match is a case-sensitive substring. A friend row without UserData has no name to match
  // and shows only while the text is empty.
  _Params.Data.clear();
  for (const auto& row : _originalSortedItems)
    if (text.empty() || !row.IsTitleEmpty ||
        (row.UserData && row.UserData->Name.find(text) != std::string::npos))
      _Params.Data.push_back(row);
  Rebuild();
  // An empty list has no row 0 to scroll to.
  if (_started && !_Params.Data.empty()) ScrollTo(0);
}

void MultiplayerFriendsListController::Rebuild() {
  if (_started) ResetItems(static_cast<int>(_Params.Data.size()), false, false);
}

bool MultiplayerFriendsListController::IsTitleAt(int itemIndex) const {
  return itemIndex >= 0 && itemIndex < static_cast<int>(_Params.Data.size()) &&
         !_Params.Data[static_cast<size_t>(itemIndex)].IsTitleEmpty;
}

std::unique_ptr<MultiplayerFriendsViewsHolder> MultiplayerFriendsListController::CreateViewsHolder(
    int itemIndex) {
  const bool title = IsTitleAt(itemIndex);
  auto holder = std::make_unique<MultiplayerFriendsViewsHolder>(title);
  holder->Init(title ? _Params.TitleCellPrefab : _Params.itemPrefab, *Content(), itemIndex);
  // The copy is made from a template that Start switched off, so it has to be switched on itself.
  if (holder->root) holder->root->GetSceneObject().SetActive(true);
  return holder;
}

void MultiplayerFriendsListController::UpdateViewsHolder(MultiplayerFriendsViewsHolder& holder) {
  if (holder.ItemIndex < 0 || holder.ItemIndex >= static_cast<int>(_Params.Data.size())) return;
  holder.SetData(_Params.Data[static_cast<size_t>(holder.ItemIndex)]);
}

bool MultiplayerFriendsListController::IsRecyclable(MultiplayerFriendsViewsHolder& holder, int itemIndex) {
  // Titles and friends are built from different templates, so a holder can be reused only for a
  // row of its own kind.
  return holder.IsTitle() == IsTitleAt(itemIndex);
}

void MultiplayerFriendsListController::CollectItemsSizes(int count, std::vector<float>& sizes) {
  // Bounded by the count, the rows and the output. A row whose template or rect is missing keeps
  // the size already in the vector.
  for (int i = 0;
       i < count && i < static_cast<int>(_Params.Data.size()) && i < static_cast<int>(sizes.size()); ++i) {
    const auto& prefab = IsTitleAt(i) ? _Params.TitleCellPrefab : _Params.itemPrefab;
    auto rect = prefab ? prefab->GetComponent<Engyn::RectTransform>() : Engyn::Ref<Engyn::RectTransform>();
    if (rect) sizes[static_cast<size_t>(i)] = rect->GetRect().height;
  }
}
