/*
 * Copies the sorting settings of a linked canvas once, at Start; if either canvas is absent
 * nothing changes.
 */
#include "game/shell/ui/AutoSortingLayerController.hpp"

#include "game/shell/ui/QPRenderUtils.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void AutoSortingLayerController::Start() {
  Engyn::Ref<Engyn::Canvas> own = GetSceneObject().GetComponent<Engyn::Canvas>();
  if (_bigParent && own) QPRenderUtils::CopySortingLayers(*_bigParent, *own);
}
