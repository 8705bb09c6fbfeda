/*
 * Keeps an element's local position and its anchored position in step, in both directions. A
 * setter changes the fields, then PlaceSelf derives the local position from the parent's rectangle
 * and PlaceChildren carries the resulting rectangle down the tree. A local position written from
 * elsewhere goes the other way, through TakeAnchoredFromLocal, and _placing tells the two
 * directions apart.
 */
#include "platform/engyn/scene/RectTransform.hpp"

#include "platform/engyn/scene/SceneObject.hpp"

namespace Engyn {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) {
  return Vector2::Scale(a, b);
}
bool Same(Vector2 a, Vector2 b) {
  return a.x == b.x && a.y == b.y;
}
}  // namespace

Rect RectTransform::ParentRect() const {
  const Transform* parent = Parent();
  const RectTransform* p = parent ? ComponentAs<RectTransform>(*parent) : nullptr;
  // GetRect asks for its own parent's rectangle in turn, so a call climbs until it meets an
  // ancestor that is not a RectTransform.
  return p ? p->GetRect() : Rect{};
}

// In a parent 200 wide with its pivot at the centre, x starts at -100; anchors 0 to 1 and pivot
// 0.25 put the reference at -100 + 200 * 0.25 = -50.
Vector2 RectTransform::AnchorReference(const Rect& p) const {
  Vector2 anchor = _anchorMin + Mul(_anchorMax - _anchorMin, _pivot);
  return p.position() + Mul(p.size(), anchor);
}

void RectTransform::PlaceSelf(const Rect& parent) {
  Vector2 p = AnchorReference(parent) + _anchoredPosition;
  // While this is set, OnLocalPositionWritten leaves the anchored position alone, so it is not
  // recomputed from the position just derived from it.
  _placing = true;
  SetLocalPosition({p.x, p.y, LocalPosition().z});
  _placing = false;
}

// `own` is this element's rectangle, carried down so no child walks up to the root for it.
void RectTransform::PlaceChildren(const Rect& own) {
  for (const auto& child : Children()) {
    // Below a plain transform the parent rectangle is empty whatever happens here.
    if (auto* rt = ComponentAs<RectTransform>(child->GetTransform())) {
      // A stretched child's size follows this rectangle's.
      if (rt->_anchorMin.x != rt->_anchorMax.x || rt->_anchorMin.y != rt->_anchorMax.y)
        rt->NoteChange(TransformChange::Rect);
      rt->PlaceSelf(own);
      rt->PlaceChildren(rt->RectIn(own));
    }
  }
}

void RectTransform::ApplyStoredPlacement() {
  const Rect parent = ParentRect();
  PlaceSelf(parent);
  PlaceChildren(RectIn(parent));
}

void RectTransform::TakeAnchoredFromLocal() {
  _anchoredPosition = Vector2(LocalPosition()) - AnchorReference(ParentRect());
}

void RectTransform::OnLocalPositionWritten() {
  if (!_placing) TakeAnchoredFromLocal();
}

void RectTransform::OnParentChanged(bool worldPositionStays) {
  if (worldPositionStays)
    TakeAnchoredFromLocal();
  else
    PlaceSelf(ParentRect());
  // A stretched element can change size under a new parent, which moves the anchor references of
  // its children.
  PlaceChildren(GetRect());
}

void RectTransform::OnReplacedTransform() {
  TakeAnchoredFromLocal();
  // The children keep their local places; their anchored positions now read against this rect.
  for (const auto& child : Children())
    if (auto* rt = ComponentAs<RectTransform>(child->GetTransform())) rt->TakeAnchoredFromLocal();
}

template <class F>
void RectTransform::ChangeRect(F&& change) {
  ChangeRect(change, ParentRect());
}

// A change of this element's fields leaves the parent's rectangle as it is.
template <class F>
void RectTransform::ChangeRect(F&& change, const Rect& parent) {
  change();
  NoteChange(TransformChange::Rect);
  PlaceSelf(parent);
  PlaceChildren(RectIn(parent));
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  if (Same(v, _anchoredPosition)) return;
  _anchoredPosition = v;
  NoteChange(TransformChange::Rect);
  // The anchored position enters neither size nor pivot, so this rectangle stays the same in local
  // space and the children need no placing.
  PlaceSelf(ParentRect());
}

void RectTransform::SetAnchorMin(Vector2 v) {
  if (!Same(v, _anchorMin)) ChangeRect([&] { _anchorMin = v; });
}

void RectTransform::SetAnchorMax(Vector2 v) {
  if (!Same(v, _anchorMax)) ChangeRect([&] { _anchorMax = v; });
}

void RectTransform::SetPivot(Vector2 v) {
  if (!Same(v, _pivot)) ChangeRect([&] { _pivot = v; });
}

void RectTransform::SetSizeDelta(Vector2 v) {
  if (!Same(v, _sizeDelta)) ChangeRect([&] { _sizeDelta = v; });
}

Vector2 RectTransform::OffsetMin() const {
  return _anchoredPosition - Mul(_sizeDelta, _pivot);
}

Vector2 RectTransform::OffsetMax() const {
  return _anchoredPosition + Mul(_sizeDelta, Vector2::one() - _pivot);
}

void RectTransform::SetOffsetMin(Vector2 v) {
  ChangeRect([&] {
    // Measured before either field changes, since OffsetMin reads both. With size delta 100, pivot
    // 0.5 and anchored position 0, moving the minimum from -50 to -30 gives offset 20, size delta
    // 80 and anchored position 10; the maximum stays at 10 + 40 = 50.
    Vector2 offset = v - OffsetMin();
    _sizeDelta -= offset;
    _anchoredPosition += Mul(offset, Vector2::one() - _pivot);
  });
}

void RectTransform::SetOffsetMax(Vector2 v) {
  ChangeRect([&] {
    Vector2 offset = v - OffsetMax();
    _sizeDelta += offset;
    _anchoredPosition += Mul(offset, _pivot);
  });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  ChangeRect([&] {
    float parent = ParentRect().size()[i];
    // Solves the size formula for the delta: a width of 150 with anchors 0 to 1 in a parent 200
    // wide needs -50.
    _sizeDelta[i] = size - parent * (_anchorMax[i] - _anchorMin[i]);
  });
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  SetInsetAndSizeFromParentEdge(edge, inset, size, ParentRect());
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset) {
  SetInsetAndSizeFromParentEdge(edge, inset, ParentRect());
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size,
                                                  const Rect& parentRect) {
  const int axis = (edge == Edge::Left || edge == Edge::Right) ? 0 : 1;
  const bool far = edge == Edge::Right || edge == Edge::Top;
  ChangeRect(
      [&] {
        const float anchor = far ? 1.f : 0.f;
        _anchorMin[axis] = anchor;
        _anchorMax[axis] = anchor;
        _sizeDelta[axis] = size;
        // The anchored position is that of the pivot, measured from the edge. With inset 10, size
        // 40 and pivot 0.5 it is 30 from the left edge, or -30 from the right one.
        _anchoredPosition[axis] = far ? -inset - size * (1.f - _pivot[axis]) : inset + size * _pivot[axis];
      },
      parentRect);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, const Rect& parentRect) {
  const int axis = (edge == Edge::Left || edge == Edge::Right) ? 0 : 1;
  // The size is taken before the anchors collapse onto the edge, so a stretched element keeps the
  // length it has now.
  SetInsetAndSizeFromParentEdge(edge, inset, RectIn(parentRect).size()[axis], parentRect);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect r = GetRect();
  return {Vector3(r.xMin(), r.yMin(), 0.f), Vector3(r.xMin(), r.yMax(), 0.f),
          Vector3(r.xMax(), r.yMax(), 0.f), Vector3(r.xMax(), r.yMin(), 0.f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  Matrix4x4 m = LocalToWorldMatrix();
  for (auto& c : corners) c = m.MultiplyPoint3x4(c);
  return corners;
}

}  // namespace Engyn
