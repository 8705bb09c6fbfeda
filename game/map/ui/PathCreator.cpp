/*
 * Builds the line for one map cell and reveals it over time. Points go in path order through
 * AddPoint, and the connection points then extend the line at both ends towards the neighbouring
 * cells. Everything is written to the one spline reference, and without it the drawing calls do
 * nothing.
 */
#include "game/map/ui/PathCreator.hpp"

#include <algorithm>

#include "game/map/PathPointData.hpp"
#include "platform/engyn/scene/Time.hpp"
#include "platform/engyn/ui/UILine.hpp"

namespace {

Engyn::UILine::Point PlainPoint(const Engyn::Vector3& position) {
  Engyn::UILine::Point p;
  p.position = Engyn::Vector2(position.x, position.y);
  p.width = PathCreator::kLineWidth;
  return p;
}

}  // namespace

void PathCreator::SetColors(const Engyn::Color& pathColor) {
  if (_spline) _spline->SetLineColor(pathColor);
}

void PathCreator::Clear() {
  if (_spline) _spline->ClearPoints();
}

void PathCreator::AddPoint(const PathPointData& data, const Transform& transform) {
  if (!_spline) return;
  Engyn::UILine::Point p = PlainPoint(transform(data.position));
  if (data.hasPrevCurve) {
    const Engyn::Vector3 handle = transform(data.prevCurvePosition);
    p.hasPrevCurve = true;
    p.prevCurvePosition = Engyn::Vector2(handle.x, handle.y);
  }
  if (data.hasNextCurve) {
    const Engyn::Vector3 handle = transform(data.nextCurvePosition);
    p.hasNextCurve = true;
    p.nextCurvePosition = Engyn::Vector2(handle.x, handle.y);
  }
  p.angle = static_cast<float>(data.type);
  _spline->AddPoint(p);
}

void PathCreator::AddPrevConnectionPoint(const Engyn::Vector3& position) {
  // Index 0 puts this point ahead of those already added, so it can come after them; the next
  // connection is appended and must come last.
  if (_spline) _spline->InsertPoint(0, PlainPoint(position));
}

void PathCreator::AddNextConnectionPoint(const Engyn::Vector3& position) {
  if (_spline) _spline->AddPoint(PlainPoint(position));
}

void PathCreator::PlayGrowthAnim() {
  // Two running coroutines would both write the visible ratio, so the old one stops first.
  if (_growing) StopCoroutine(_growth);
  _growing = true;
  _growth = StartCoroutine(Grow(Engyn::Ref<PathCreator>(this)));
}

Engyn::Routine PathCreator::Grow(Engyn::Ref<PathCreator> self) {
  float elapsed = 0.f;
  if (self && self->_spline) self->_spline->SetVisibleRatio(0.f);
  while (self && self->_spline && self->_spline->VisibleRatio() < 1.f) {
    // The ratio is set before time is added: with half-second frames it goes 0, 0.5, 1, and a
    // longer last frame is clamped to 1.
    self->_spline->SetVisibleRatio(std::min(elapsed / kGrowthSeconds, 1.f));
    elapsed += Engyn::Time::unscaledDeltaTime();
    co_yield nullptr;
  }
  if (self) self->_growing = false;
}
