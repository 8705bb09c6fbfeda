/*
 * Finds the row's cell controller once its views exist and passes milestone data on to it.
 */
#include "game/multiplayer/ui/MilestoneViewsHolder.hpp"

#include "platform/engyn/scene/SceneObject.hpp"

void MilestoneViewsHolder::CollectViews() {
  if (root) _view = root->GetSceneObject().GetComponent<MilestoneCellController>();
}

void MilestoneViewsHolder::SetData(const MilestoneCellData& data) {
  if (_view) _view->SetData(data);
}
