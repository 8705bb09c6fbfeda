#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/multiplayer/ui/MultiplayerFriendsListParams.hpp"
#include "game/multiplayer/ui/MultiplayerFriendsViewsHolder.hpp"
#include "platform/engyn/controls/ListAdapter.hpp"

// The duel friends: the online group, then the offline group, each under its title when it has
// friends. The search keeps both titles and the friends whose name contains the text.
class MultiplayerFriendsListController
    : public Engyn::ListAdapter<MultiplayerFriendsListParams, MultiplayerFriendsViewsHolder> {
  ENGYN_TYPE(MultiplayerFriendsListController,
             (Engyn::ListAdapter<MultiplayerFriendsListParams, MultiplayerFriendsViewsHolder>))
 public:
  static constexpr const char* _kOnlineTid = "friends_online";
  static constexpr const char* _kOfflineTid = "friends_offline";

  void SetData(const std::vector<MultiplayerFriendCellData>& items) { SetItems(items); }
  void SetItems(const std::vector<MultiplayerFriendCellData>& items);
  void FilterList(const std::string& text);
  // The sorted friend rows with their groups' titles.
  static std::vector<MultiplayerFriendCellData> AddCategories(std::vector<MultiplayerFriendCellData> items);

  const std::vector<MultiplayerFriendCellData>& Rows() const { return _Params.Data; }

 protected:
  void Start() override;
  std::unique_ptr<MultiplayerFriendsViewsHolder> CreateViewsHolder(int itemIndex) override;
  void UpdateViewsHolder(MultiplayerFriendsViewsHolder& holder) override;
  bool IsRecyclable(MultiplayerFriendsViewsHolder& holder, int itemIndex) override;
  void CollectItemsSizes(int count, std::vector<float>& sizes) override;

 private:
  bool IsTitleAt(int itemIndex) const;
  void Rebuild();

  std::vector<MultiplayerFriendCellData> _originalSortedItems;
  bool _started = false;
};
