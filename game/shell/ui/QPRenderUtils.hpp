#pragma once

namespace Engyn {
class Camera;
class Canvas;
class RectTransform;
}  // namespace Engyn

// On-screen tests of UI rectangles, and canvas sorting.
class QPRenderUtils {
 public:
  // How many of the rectangle's four world corners the camera projects into the screen (left and
  // bottom edges in, right and top edges out). Without a camera (an overlay canvas) the world
  // point is the screen point.
  static int CountCornersVisibleFrom(const Engyn::RectTransform& rectTransform, const Engyn::Camera* camera);
  static bool IsFullyVisibleFrom(const Engyn::RectTransform& rectTransform, const Engyn::Camera* camera) {
    return CountCornersVisibleFrom(rectTransform, camera) == 4;
  }
  static bool IsVisibleFrom(const Engyn::RectTransform& rectTransform, const Engyn::Camera* camera) {
    return CountCornersVisibleFrom(rectTransform, camera) > 0;
  }
  // `to`'s object and all below it take `from`'s object layer, and `to` its sorting layer.
  static void CopySortingLayers(const Engyn::Canvas& from, Engyn::Canvas& to);
};
