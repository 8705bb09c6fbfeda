#pragma once
#include "platform/engyn/core/Rect.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

namespace Engyn {
class Camera;
}

namespace Lanternfold::Base {

// Placing, sizing and bounds tests of UI rectangles. World corners come bottom-left, top-left,
// top-right, bottom-right.
class RectTransformExtensions {
 public:
  static constexpr Engyn::Vector2 PivotTopLeft{0.f, 1.f};
  static constexpr Engyn::Vector2 PivotTopCenter{0.5f, 1.f};
  static constexpr Engyn::Vector2 PivotTopRight{1.f, 1.f};
  static constexpr Engyn::Vector2 PivotMiddleLeft{0.f, 0.5f};
  static constexpr Engyn::Vector2 PivotMiddleCenter{0.5f, 0.5f};
  static constexpr Engyn::Vector2 PivotMiddleRight{1.f, 0.5f};
  static constexpr Engyn::Vector2 PivotBottomLeft{0.f, 0.f};
  static constexpr Engyn::Vector2 PivotBottomCenter{0.5f, 0.f};
  static constexpr Engyn::Vector2 PivotBottomRight{1.f, 0.f};

  // Copies the anchors, the anchored position, then the local position, rotation and scale;
  // not the pivot nor the size delta.
  static void Clone(Engyn::RectTransform& rt, const Engyn::RectTransform& copyFrom);
  // Fills the parent.
  static void SetSizeAsParent(Engyn::RectTransform& rt);
  static void SetDefaultScale(Engyn::RectTransform& rt);
  static void SetPivotAndAnchors(Engyn::RectTransform& rt, Engyn::Vector2 aVec);
  static void SetAnchors(Engyn::RectTransform& rt, Engyn::Vector2 aVec);
  // Each keeps the local z.
  static void SetPositionOfPivot(Engyn::RectTransform& rt, Engyn::Vector2 newPos);
  static void SetLeftBottomPosition(Engyn::RectTransform& rt, Engyn::Vector2 newPos);
  static void SetLeftTopPosition(Engyn::RectTransform& rt, Engyn::Vector2 newPos);
  static void SetRightBottomPosition(Engyn::RectTransform& rt, Engyn::Vector2 newPos);
  static void SetRightTopPosition(Engyn::RectTransform& rt, Engyn::Vector2 newPos);
  // Around the pivot: with the pivot at (0, 0) only the top and right edges move.
  static void SetSize(Engyn::RectTransform& rt, Engyn::Vector2 newSize);
  static void SetWidth(Engyn::RectTransform& rt, float newSize);
  static void SetHeight(Engyn::RectTransform& rt, float newSize);
  static void Stretch(Engyn::RectTransform& rt);

  static Engyn::Vector3 GetWorldCenterPoint(const Engyn::RectTransform& rt);
  static Engyn::Rect GetWorldRect(const Engyn::RectTransform& rt, Engyn::Vector2 scale);
  static Engyn::Rect GetScreenRect(const Engyn::RectTransform& rt, const Engyn::Camera& camera);

  // The shift bringing the rectangle inside the bounds; the left and bottom edges win.
  static Engyn::Vector3 OutOfBoundsOffset(const Engyn::RectTransform& rt,
                                          const Engyn::RectTransform& boundsRT);
  // The local rectangle's corners tested as screen points against the bounds, with no camera.
  static int CountCornersOutOfBounds(const Engyn::RectTransform& rt, const Engyn::RectTransform& boundsRT);
  static bool IsOutOfBounds(const Engyn::RectTransform& rt, const Engyn::RectTransform& boundsRT);
  static bool IsTotallyOutOfBounds(const Engyn::RectTransform& rt, const Engyn::RectTransform& boundsRT);
};

}  // namespace Lanternfold::Base
