/*
 * Flies a copy of a label and draws a tapering trail from its recent world positions. Travel start
 * opens the recording, LateUpdate samples and redraws while it is open, and travel end closes it;
 * the drawn trail then stays until the arrival ends.
 */
#include "game/board/ui/TravelingComboScore.hpp"

#include "platform/engyn/scene/SceneObject.hpp"

void TravelingComboScore::SetupImplementation(const Engyn::Ref<Engyn::RectTransform>& visualReference) {
  if (visualReference)
    CopyInto(_labelContainer, Engyn::Ref<Engyn::SceneObject>(&visualReference->GetSceneObject()),
             TransformExtension::Size(*visualReference));
  ClearTrail();
}

void TravelingComboScore::OnTravelStart(float) {
  ClearTrail();
  _trailing = true;
}

void TravelingComboScore::OnTravelEnd() {
  _trailing = false;
  if (_labelContainer) _labelContainer->GetSceneObject().SetActive(false);
}

void TravelingComboScore::OnArrivalStart(float) {
  InvokeOnStartArrival();
}

void TravelingComboScore::OnArrivalEnd() {
  ClearTrail();
  InvokeOnComplete();
}

void TravelingComboScore::ClearTrail() {
  _trail.clear();
  if (_traiLine) _traiLine->ClearPoints();
}

void TravelingComboScore::LateUpdate() {
  if (!_trailing || !_traiLine) return;
  const Engyn::Vector3 here = GetTransform().Position();
  // A label that moved 0.001 units or less adds no point, so a pause does not fill the trail with
  // duplicates.
  if (_trail.empty() || (_trail.back() - here).SqrMagnitude() > 1e-6f) _trail.push_back(here);
  // At most one point is added per call, so dropping one keeps the limit.
  if (_trail.size() > kTrailPoints) _trail.erase(_trail.begin());
  DrawTrail();
}

void TravelingComboScore::DrawTrail() {
  // In the line's own space, which moves with the label: thin at the oldest point, full at it.
  std::vector<Engyn::UILine::Point> points;
  points.reserve(_trail.size());
  const Engyn::Transform& space = _traiLine->GetTransform();
  const float n = static_cast<float>(_trail.size());
  for (size_t i = 0; i < _trail.size(); ++i) {
    const Engyn::Vector3 local = space.InverseTransformPoint(_trail[i]);
    Engyn::UILine::Point p;
    p.position = {local.x, local.y};
    // With four points the widths are 7, 14, 21 and 28.
    p.width = kTrailWidth * (static_cast<float>(i) + 1.f) / n;
    points.push_back(p);
  }
  _traiLine->SetPoints(std::move(points));
}
