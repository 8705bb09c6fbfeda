/*
 * Finds the cell controller on the row's root and hands it the row's data, if both are there.
 */
#include "game/multiplayer/ui/MultiplayerFriendsViewsHolder.hpp"

#include "platform/engyn/scene/SceneObject.hpp"

void MultiplayerFriendsViewsHolder::CollectViews() {
  if (root) _view = root->GetSceneObject().GetComponent<MultiplayerFriendCellController>();
}

void MultiplayerFriendsViewsHolder::SetData(const MultiplayerFriendCellData& data) {
  if (_view) _view->SetData(data);
}
