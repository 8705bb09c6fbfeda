#pragma once
#include "game/multiplayer/ui/MultiplayerFriendCellController.hpp"
#include "platform/engyn/controls/ItemViewsHolder.hpp"

// One shown row of the duel friends list, of the kind its template made.
class MultiplayerFriendsViewsHolder : public Engyn::ItemViewsHolder {
 public:
  explicit MultiplayerFriendsViewsHolder(bool isTitle = false) : _isTitle(isTitle) {}
  void CollectViews() override;
  void SetData(const MultiplayerFriendCellData& data);
  bool IsTitle() const { return _isTitle; }
  const Engyn::Ref<MultiplayerFriendCellController>& View() const { return _view; }

 private:
  bool _isTitle;
  Engyn::Ref<MultiplayerFriendCellController> _view;
};
