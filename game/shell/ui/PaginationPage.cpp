/*
 * Shows one of a dot's two images and hides the other, skipping a state already set.
 */
#include "game/shell/ui/PaginationPage.hpp"

#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"

void PaginationPage::SetActive(bool active) {
  if (_shown == active) return;
  _shown = active;
  if (_activeImage) _activeImage->GetSceneObject().SetActive(active);
  if (_inactiveImage) _inactiveImage->GetSceneObject().SetActive(!active);
}
