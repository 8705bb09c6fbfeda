#include "platform/engyn/scene/RectTransform.hpp"

#include <utility>
#include <vector>

#include "platform/engyn/scene/SceneObject.hpp"

namespace Engyn {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) {
  return Vector2::Scale(a, b);
}

void CollectBelow(const Transform& t, std::vector<std::pair<RectTransform*, Vector2>>& out) {
  for (const auto& child : t.Children()) {
    Transform& ct = child->GetTransform();
    if (auto* rt = dynamic_cast<RectTransform*>(&ct)) out.emplace_back(rt, rt->AnchoredPosition());
    CollectBelow(ct, out);
  }
}
}  // namespace

Rect RectTransform::ParentRect() const {
  if (auto* p = dynamic_cast<const RectTransform*>(Parent())) return p->GetRect();
  return {};
}

Vector2 RectTransform::AnchorReference() const {
  Rect p = ParentRect();
  Vector2 anchor = _anchorMin + Mul(_anchorMax - _anchorMin, _pivot);
  return p.position() + Mul(p.size(), anchor);
}

Rect RectTransform::GetRect() const {
  Vector2 size = Mul(ParentRect().size(), _anchorMax - _anchorMin) + _sizeDelta;
  return {-Mul(_pivot, size), size};
}

Vector2 RectTransform::AnchoredPosition() const {
  return Vector2(LocalPosition()) - AnchorReference();
}

template <class F>
void RectTransform::ChangeRect(F&& change) {
  std::vector<std::pair<RectTransform*, Vector2>> below;
  CollectBelow(*this, below);
  Vector2 anchored = AnchoredPosition();
  change(anchored);
  Vector2 p = AnchorReference() + anchored;
  SetLocalPosition({p.x, p.y, LocalPosition().z});
  // Pre-order: each element is placed after its parent's rectangle is final.
  for (auto& [rt, a] : below) {
    Vector2 q = rt->AnchorReference() + a;
    rt->SetLocalPosition({q.x, q.y, rt->LocalPosition().z});
  }
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  ChangeRect([&](Vector2& anchored) { anchored = v; });
}

void RectTransform::SetAnchorMin(Vector2 v) {
  ChangeRect([&](Vector2&) { _anchorMin = v; });
}

void RectTransform::SetAnchorMax(Vector2 v) {
  ChangeRect([&](Vector2&) { _anchorMax = v; });
}

void RectTransform::SetPivot(Vector2 v) {
  ChangeRect([&](Vector2&) { _pivot = v; });
}

void RectTransform::SetSizeDelta(Vector2 v) {
  ChangeRect([&](Vector2&) { _sizeDelta = v; });
}

Vector2 RectTransform::OffsetMin() const {
  return AnchoredPosition() - Mul(_sizeDelta, _pivot);
}

Vector2 RectTransform::OffsetMax() const {
  return AnchoredPosition() + Mul(_sizeDelta, Vector2::one() - _pivot);
}

void RectTransform::SetOffsetMin(Vector2 v) {
  ChangeRect([&](Vector2& anchored) {
    Vector2 offset = v - (anchored - Mul(_sizeDelta, _pivot));
    _sizeDelta -= offset;
    anchored += Mul(offset, Vector2::one() - _pivot);
  });
}

void RectTransform::SetOffsetMax(Vector2 v) {
  ChangeRect([&](Vector2& anchored) {
    Vector2 offset = v - (anchored + Mul(_sizeDelta, Vector2::one() - _pivot));
    _sizeDelta += offset;
    anchored += Mul(offset, _pivot);
  });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  ChangeRect([&](Vector2&) {
    float parent = ParentRect().size()[i];
    _sizeDelta[i] = size - parent * (_anchorMax[i] - _anchorMin[i]);
  });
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
