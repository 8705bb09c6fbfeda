/*
 * Finds the cell controller on the row's root and passes data on to it, if there is one.
 */
#include "game/multiplayer/ui/BlockListViewsHolder.hpp"

#include "platform/engyn/scene/SceneObject.hpp"

void BlockListViewsHolder::CollectViews() {
  if (root) _view = root->GetSceneObject().GetComponent<BlockListCellController>();
}

void BlockListViewsHolder::SetData(const BlockListCellData& data) {
  if (_view) _view->SetData(data);
}
