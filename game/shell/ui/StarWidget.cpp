/*
 * Switches a star between empty and filled by activating scene objects, with _isActive remembering
 * the state so that repeating it does not replay the timeline.
 */
#include "game/shell/ui/StarWidget.hpp"

#include "platform/engyn/scene/SceneObject.hpp"

void StarWidget::Init() {
  // Sets both icons whatever the flag said before.
  _isActive = false;
  if (_starIcon) _starIcon->GetSceneObject().SetActive(false);
  if (_emptyStarIcon) _emptyStarIcon->GetSceneObject().SetActive(true);
}

void StarWidget::SetStarActive(bool active) {
  if (active == _isActive) return;
  _isActive = active;
  // The empty star stays beneath the filled one.
  if (_starIcon) _starIcon->GetSceneObject().SetActive(active);
  if (active && _timeline) _timeline->Play(_timeline->PlayableAsset());
}
