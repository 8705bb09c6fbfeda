#pragma once
#include <array>

#include "platform/engyn/core/Rect.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Engyn {

// The transform of a UI element: a rectangle placed in its parent's rectangle by two anchors
// (fractions of the parent's rectangle), a pivot (a fraction of its own rectangle), an anchored
// position and a size delta. Added to an object, it takes the place of the object's transform.
//
// In the parent's rectangle P (its local space, around the parent's pivot):
//   anchor reference = P.min + P.size * (anchorMin + (anchorMax - anchorMin) * pivot)
//   local position   = anchor reference + anchoredPosition   (z is kept)
//   size             = P.size * (anchorMax - anchorMin) + sizeDelta
//   offsetMin        = anchoredPosition - sizeDelta * pivot
//   offsetMax        = anchoredPosition + sizeDelta * (1 - pivot)
// A parent that is not a RectTransform counts as an empty rectangle at its origin. The local
// position is the stored state; a change of a rectangle through these setters keeps the
// anchored positions of the element and of the RectTransforms below it.
class RectTransform final : public Transform {
  ENGYN_TYPE(RectTransform, (Transform))
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("anchorMin", _anchorMin);
    v("anchorMax", _anchorMax);
    v("sizeDelta", _sizeDelta);
    v("pivot", _pivot);
  }

  Vector2 AnchorMin() const { return _anchorMin; }
  void SetAnchorMin(Vector2 v);
  Vector2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vector2 v);
  Vector2 Pivot() const { return _pivot; }
  void SetPivot(Vector2 v);
  Vector2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 v);
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 v);
  // Moving one corner keeps the opposite one.
  Vector2 OffsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 OffsetMax() const;
  void SetOffsetMax(Vector2 v);
  // Keeps the anchors and the pivot.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // The rectangle in its own local space: its lower-left corner is -pivot * size.
  Rect GetRect() const;
  // Bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;
  // The rectangle the anchors are taken in: the parent's rect, or an empty one.
  Rect ParentRect() const;

 private:
  Vector2 AnchorReference() const;
  // Runs `change` (which may set `anchored`), then places this element at its anchored position
  // and every RectTransform below at the one it had.
  template <class F>
  void ChangeRect(F&& change);

  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _sizeDelta{100.f, 100.f};
  Vector2 _pivot{0.5f, 0.5f};
};

}  // namespace Engyn
