#pragma once
#include <array>
#include <cstdint>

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
// A parent that is not a RectTransform counts as an empty rectangle at its origin.
//
// The anchored position is the element's placement: it is kept when the parent's rectangle
// changes and when the element moves to another parent without keeping its world place
// (SetParent(p, false), Instantiate under a parent, nested templates), and the local position
// follows it. Writing the local or world position moves the anchored position with it.
class RectTransform final : public Transform {
  ENGYN_TYPE(RectTransform, (Transform))
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left = 0, Right = 1, Bottom = 2, Top = 3 };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("anchorMin", _anchorMin);
    v("anchorMax", _anchorMax);
    v("sizeDelta", _sizeDelta);
    v("pivot", _pivot);
    v("anchoredPosition", _anchoredPosition);
  }

  Vector2 AnchorMin() const { return _anchorMin; }
  void SetAnchorMin(Vector2 v);
  Vector2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vector2 v);
  Vector2 Pivot() const { return _pivot; }
  void SetPivot(Vector2 v);
  Vector2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 v);
  Vector2 AnchoredPosition() const { return _anchoredPosition; }
  void SetAnchoredPosition(Vector2 v);
  // Moving one corner keeps the opposite one.
  Vector2 OffsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 OffsetMax() const;
  void SetOffsetMax(Vector2 v);
  // Keeps the anchors and the pivot.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Puts the rectangle `inset` from one edge of the parent, `size` long along that edge's axis:
  // both anchors of that axis go to the edge; the other axis is left alone.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  // The same keeping the current size along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset);
  // The same two with the parent's rectangle (ParentRect()) given, for callers that place many
  // children of one parent and so would walk up to the root for it again and again.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size, const Rect& parentRect);
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, const Rect& parentRect);

  // The rectangle in its own local space: its lower-left corner is -pivot * size.
  Rect GetRect() const { return RectIn(ParentRect()); }
  // The rectangle it would have in a parent rectangle `parent` (for walks that carry it down).
  Rect RectIn(const Rect& parent) const {
    Vector2 size = Vector2::Scale(parent.size(), _anchorMax - _anchorMin) + _sizeDelta;
    return {-Vector2::Scale(_pivot, size), size};
  }
  // Bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;
  // The rectangle the anchors are taken in: the parent's rect, or an empty one.
  Rect ParentRect() const;

  // Places this element at its anchored position and every RectTransform below at theirs (after
  // the fields were written directly, as data readers and copies do).
  void ApplyStoredPlacement();
  // Takes the anchored position from the local position (after a reader wrote only the latter).
  void TakeAnchoredFromLocal();

 private:
  Vector2 AnchorReference(const Rect& parent) const;
  // Runs `change`, then places this element and everything below.
  template <class F>
  void ChangeRect(F&& change);
  template <class F>
  void ChangeRect(F&& change, const Rect& parent);
  void PlaceSelf(const Rect& parent);
  void PlaceChildren(const Rect& own);
  void OnLocalPositionWritten() override;
  void OnParentChanged(bool worldPositionStays) override;
  void OnReplacedTransform() override;

  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _sizeDelta{100.f, 100.f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _anchoredPosition;
  bool _placing = false;  // writing the local position from the anchored one
};

}  // namespace Engyn
