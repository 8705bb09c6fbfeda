#include "framework/engine-extensions/RectTransformExtensions.hpp"

#include <array>

#include "platform/engyn/core/Quaternion.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/RectUtil.hpp"

namespace Lanternfold::Base {

using Engyn::Rect;
using Engyn::RectTransform;
using Engyn::Vector2;
using Engyn::Vector3;

void RectTransformExtensions::Clone(RectTransform& rt, const RectTransform& copyFrom) {
  rt.SetAnchorMin(copyFrom.AnchorMin());
  rt.SetAnchorMax(copyFrom.AnchorMax());
  rt.SetAnchoredPosition(copyFrom.AnchoredPosition());
  rt.SetLocalPosition(copyFrom.LocalPosition());
  rt.SetLocalRotation(copyFrom.LocalRotation());
  rt.SetLocalScale(copyFrom.LocalScale());
}

void RectTransformExtensions::SetSizeAsParent(RectTransform& rt) {
  rt.SetAnchorMin({0.f, 0.f});
  rt.SetAnchorMax({1.f, 1.f});
  rt.SetOffsetMin({0.f, 0.f});
  rt.SetOffsetMax({0.f, 0.f});
}

void RectTransformExtensions::SetDefaultScale(RectTransform& rt) {
  rt.SetLocalScale(Vector3::one());
}

void RectTransformExtensions::SetPivotAndAnchors(RectTransform& rt, Vector2 aVec) {
  rt.SetPivot(aVec);
  rt.SetAnchorMin(aVec);
  rt.SetAnchorMax(aVec);
}

void RectTransformExtensions::SetAnchors(RectTransform& rt, Vector2 aVec) {
  rt.SetAnchorMin(aVec);
  rt.SetAnchorMax(aVec);
}

void RectTransformExtensions::SetPositionOfPivot(RectTransform& rt, Vector2 newPos) {
  rt.SetLocalPosition({newPos.x, newPos.y, rt.LocalPosition().z});
}

void RectTransformExtensions::SetLeftBottomPosition(RectTransform& rt, Vector2 newPos) {
  Rect r = rt.GetRect();
  Vector2 p = rt.Pivot();
  rt.SetLocalPosition({newPos.x + p.x * r.width, newPos.y + p.y * r.height, rt.LocalPosition().z});
}

void RectTransformExtensions::SetLeftTopPosition(RectTransform& rt, Vector2 newPos) {
  Rect r = rt.GetRect();
  Vector2 p = rt.Pivot();
  rt.SetLocalPosition({newPos.x + p.x * r.width, newPos.y - (1.f - p.y) * r.height, rt.LocalPosition().z});
}

void RectTransformExtensions::SetRightBottomPosition(RectTransform& rt, Vector2 newPos) {
  Rect r = rt.GetRect();
  Vector2 p = rt.Pivot();
  rt.SetLocalPosition({newPos.x - (1.f - p.x) * r.width, newPos.y + p.y * r.height, rt.LocalPosition().z});
}

void RectTransformExtensions::SetRightTopPosition(RectTransform& rt, Vector2 newPos) {
  Rect r = rt.GetRect();
  Vector2 p = rt.Pivot();
  rt.SetLocalPosition(
      {newPos.x - (1.f - p.x) * r.width, newPos.y - (1.f - p.y) * r.height, rt.LocalPosition().z});
}

void RectTransformExtensions::SetSize(RectTransform& rt, Vector2 newSize) {
  Vector2 delta = newSize - rt.GetRect().size();
  Vector2 p = rt.Pivot();
  rt.SetOffsetMin(rt.OffsetMin() - Vector2(delta.x * p.x, delta.y * p.y));
  rt.SetOffsetMax(rt.OffsetMax() + Vector2(delta.x * (1.f - p.x), delta.y * (1.f - p.y)));
}

void RectTransformExtensions::SetWidth(RectTransform& rt, float newSize) {
  SetSize(rt, {newSize, rt.GetRect().height});
}

void RectTransformExtensions::SetHeight(RectTransform& rt, float newSize) {
  SetSize(rt, {rt.GetRect().width, newSize});
}

void RectTransformExtensions::Stretch(RectTransform& rt) {
  rt.SetAnchorMin({0.f, 0.f});
  rt.SetAnchorMax({1.f, 1.f});
  rt.SetPivot({0.5f, 0.5f});
  rt.SetSizeDelta({0.f, 0.f});
  rt.SetLocalPosition(Vector3::zero());
  rt.SetLocalRotation(Engyn::Quaternion::identity());
  rt.SetLocalScale(Vector3::one());
  rt.SetAnchoredPosition({0.f, 0.f});
}

Vector3 RectTransformExtensions::GetWorldCenterPoint(const RectTransform& rt) {
  std::array<Vector3, 4> c = rt.GetWorldCorners();
  return {c[0].x + (c[3].x - c[0].x) * 0.5f, c[0].y + (c[1].y - c[0].y) * 0.5f, c[0].z};
}

Rect RectTransformExtensions::GetWorldRect(const RectTransform& rt, Vector2 scale) {
  std::array<Vector3, 4> c = rt.GetWorldCorners();
  Rect r = rt.GetRect();
  return {c[0].x, c[0].y, r.width * scale.x, r.height * scale.y};
}

Rect RectTransformExtensions::GetScreenRect(const RectTransform& rt, const Engyn::Camera& camera) {
  std::array<Vector3, 4> c = rt.GetWorldCorners();
  Vector2 s0 = Engyn::RectUtil::WorldToScreenPoint(&camera, c[0]);
  Vector2 s1 = Engyn::RectUtil::WorldToScreenPoint(&camera, c[1]);
  Vector2 s3 = Engyn::RectUtil::WorldToScreenPoint(&camera, c[3]);
  return {s0.x, s0.y, s3.x - s0.x, s1.y - s0.y};
}

Vector3 RectTransformExtensions::OutOfBoundsOffset(const RectTransform& rt, const RectTransform& boundsRT) {
  std::array<Vector3, 4> own = rt.GetWorldCorners();
  std::array<Vector3, 4> bounds = boundsRT.GetWorldCorners();
  const Vector3 &b = own[0], &t = own[2], &B = bounds[0], &T = bounds[2];
  Vector3 offset;
  if (b.x < B.x)
    offset.x = B.x - b.x;
  else if (T.x < t.x)
    offset.x = T.x - t.x;
  if (b.y < B.y)
    offset.y = B.y - b.y;
  else if (T.y < t.y)
    offset.y = T.y - t.y;
  return offset;
}

int RectTransformExtensions::CountCornersOutOfBounds(const RectTransform& rt, const RectTransform& boundsRT) {
  Rect r = rt.GetRect();
  const Vector2 corners[] = {
      {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  int out = 0;
  for (const Vector2& c : corners)
    if (!Engyn::RectUtil::RectangleContainsScreenPoint(boundsRT, c, nullptr)) ++out;
  return out;
}

bool RectTransformExtensions::IsOutOfBounds(const RectTransform& rt, const RectTransform& boundsRT) {
  return CountCornersOutOfBounds(rt, boundsRT) > 0;
}

bool RectTransformExtensions::IsTotallyOutOfBounds(const RectTransform& rt, const RectTransform& boundsRT) {
  return CountCornersOutOfBounds(rt, boundsRT) == 4;
}

}  // namespace Lanternfold::Base
