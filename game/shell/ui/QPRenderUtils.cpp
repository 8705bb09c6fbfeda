/*
 * Counts the corners of a UI rectangle that fall on the screen, and carries layers over from one
 * canvas to another.
 */
#include "game/shell/ui/QPRenderUtils.hpp"

#include "framework/engine-extensions/GameObjectExtension.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Screen.hpp"
#include "platform/engyn/ui/Canvas.hpp"

int QPRenderUtils::CountCornersVisibleFrom(const Engyn::RectTransform& rectTransform,
                                           const Engyn::Camera* camera) {
  const float width = static_cast<float>(Engyn::Screen::width());
  const float height = static_cast<float>(Engyn::Screen::height());
  int visible = 0;
  for (const Engyn::Vector3& corner : rectTransform.GetWorldCorners()) {
    const Engyn::Vector3 p = camera ? camera->WorldToScreenPoint(corner) : corner;
    // The ranges are half open: on a screen 1920 wide, x = 0 and x = 1919.5 count and x = 1920
    // does not. Corners alone are tested, so a rectangle larger than the screen can count 0.
    if (p.x >= 0.f && p.x < width && p.y >= 0.f && p.y < height) ++visible;
  }
  return visible;
}

// The object layer goes down the whole hierarchy, while the sorting layer is set on this one
// canvas and the sorting order is left alone.
void QPRenderUtils::CopySortingLayers(const Engyn::Canvas& from, Engyn::Canvas& to) {
  Lanternfold::Base::GameObjectExtension::SetLayerRecursively(to.GetSceneObject(),
                                                              from.GetSceneObject().Layer());
  to.SetSortingLayerID(from.SortingLayerID());
}
