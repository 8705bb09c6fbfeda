/*
 * Draws the selection line as a stack of stretched copies of one template rectangle, all children
 * of this drawer. AddPoint pins the loose end of the current segment and pushes a new one of no
 * length, UpdateInput stretches that last one after the pointer, and RemoveLastPoint and Clear
 * take segments away again. Each placement goes through SetupSegment, which turns world points
 * into the drawer's own space. The two vectors change together, so an index means the same segment
 * in both.
 */
#include "game/board/ui/LineDrawer.hpp"

#include "platform/engyn/core/Mathf.hpp"
#include "platform/engyn/core/Quaternion.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {
// Room for the longest words without growing during a drag.
constexpr size_t kReservedSegments = 16;
}  // namespace

void LineDrawer::Awake() {
  _segments.reserve(kReservedSegments);
  _lines.reserve(kReservedSegments);
}

void LineDrawer::Start() {
  // The template is only a pattern to copy, so it is hidden itself; AddPoint switches each copy
  // on.
  if (_lineTemplate) _lineTemplate->GetSceneObject().SetActive(false);
}

void LineDrawer::AddPoint(const Engyn::Vector3& point) {
  if (!_segments.empty() && _segments.back().rect)
    SetupSegment(*_segments.back().rect, _segments.back().start, point);
  // Checked after the previous segment is pinned, so a drawer without a template adds nothing.
  if (!_lineTemplate) return;
  Engyn::Ref<Engyn::RectTransform> segment = Engyn::Instantiate(_lineTemplate, &GetTransform(), false);
  if (auto image = segment->GetSceneObject().GetComponentInChildren<Engyn::Image>(true))
    image->SetColor(BaseColor);
  segment->SetLocalScale(Engyn::Vector3::one());
  // As wide on screen as LineWidth of the reference canvas, however the wheel is scaled.
  const float width = LocalWidth();
  // Only the width is set here and only the height in SetupSegment; each keeps the other's value.
  segment->SetSizeDelta({width, segment->SizeDelta().y});
  for (const char* cap : {"Image/StartCap", "Image/EndCap"})
    if (auto t = segment->Find(cap))
      if (auto rect = dynamic_cast<Engyn::RectTransform*>(t.Get())) rect->SetSizeDelta({width, width});
  SetupSegment(*segment, point, point);
  segment->GetSceneObject().SetActive(true);
  _segments.push_back({segment, point});
  _lines.push_back(segment);
}

// The segment that becomes last still ends at the removed point until UpdateInput moves it.
void LineDrawer::RemoveLastPoint() {
  if (_segments.empty()) return;
  if (_segments.back().rect) Engyn::Destroy(&_segments.back().rect->GetSceneObject());
  _segments.pop_back();
  _lines.pop_back();
}

void LineDrawer::UpdateInput(const Engyn::Vector3& point) {
  if (_segments.empty() || !_segments.back().rect) return;
  SetupSegment(*_segments.back().rect, _segments.back().start, point);
}

void LineDrawer::Clear() {
  for (auto& s : _segments)
    if (s.rect) Engyn::Destroy(&s.rect->GetSceneObject());
  _segments.clear();
  _lines.clear();
}

// The rotation turns the rectangle's up axis onto the gap, so its height can serve as the length:
// a local gap of (3, 4, 0) gives a height of 5.
void LineDrawer::SetupSegment(Engyn::RectTransform& segment, const Engyn::Vector3& a,
                              const Engyn::Vector3& b) const {
  const Engyn::Transform& self = GetTransform();
  const Engyn::Vector3 localA = self.InverseTransformPoint(a);
  const Engyn::Vector3 localB = self.InverseTransformPoint(b);
  const Engyn::Vector3 v = localB - localA;
  const float length = v.Magnitude();
  // A segment of no length keeps the turn it had.
  if (length > Engyn::Mathf::Epsilon) {
    const float angle = Engyn::Vector3::SignedAngle(Engyn::Vector3::up(), v, Engyn::Vector3::forward());
    segment.SetLocalRotation(Engyn::Quaternion::AngleAxis(angle, Engyn::Vector3::forward()));
  }
  segment.SetLocalPosition(localA);
  segment.SetSizeDelta({segment.SizeDelta().x, length});
}

// With LineWidth 18, a root scale of 0.5 and an own scale of 0.25 the result is 36. Without a
// canvas, or with a scale near zero or below, LineWidth is returned unscaled, which also avoids a
// division by zero.
float LineDrawer::LocalWidth() const {
  Engyn::Ref<Engyn::Canvas> canvas = GetComponentInParent<Engyn::Canvas>();
  Engyn::Ref<Engyn::Canvas> root = canvas ? canvas->RootCanvas() : Engyn::Ref<Engyn::Canvas>();
  if (!root) return LineWidth;
  const float rootScale = root->GetTransform().LossyScale().x;
  const float ownScale = GetTransform().LossyScale().x;
  if (rootScale <= Engyn::Mathf::Epsilon || ownScale <= Engyn::Mathf::Epsilon) return LineWidth;
  return LineWidth * rootScale / ownScale;
}

void LineDrawer::OnDestroy() {
  _segments.clear();
  _lines.clear();
}
