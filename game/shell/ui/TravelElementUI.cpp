/*
 * Runs a flight as a chain of callbacks. TravelTo fixes the endpoints and the travel time, then
 * each phase raises its start event, spawns its effect and leads to the next when its timer or
 * tween completes. The path is built only when the travel phase begins, and the trail is redrawn
 * on each tween update. A phase without length ends inside the call that began it, so listeners
 * should be subscribed before TravelTo.
 */
#include "game/shell/ui/TravelElementUI.hpp"

#include <cmath>

#include "game/shell/ui/TransformFxExtension.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Random.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/ParticleSystem.hpp"

const float TravelElementUI::_lookAt = 0.1f;
const Engyn::Vector3 TravelElementUI::_lookAtForward{0.f, 0.f, 1.f};
const Engyn::Vector3 TravelElementUI::_lookAtUp{1.f, 0.f, 0.f};

void TravelElementUI::SetPathControlPointAndPathType(const PathControlPoint& point, TravelPathType pathType) {
  // Replaces the whole list, however many points it held.
  _pathControlPoints.assign(1, point);
  _pathType = pathType;
}

void TravelElementUI::TravelTo(const Engyn::Vector3& destination,
                               std::optional<std::vector<Engyn::Vector3>> waypoints) {
  // The path starts from this position even if the element is moved during the appear phase.
  _origin = GetTransform().Position();
  _destination = destination;
  _waypoints = std::move(waypoints);
  if (_useTravelValue == TravelFormula::Speed) {
    // A speed that is not above 0 would give an endless or NaN flight and keep its owner
    // waiting: such a flight takes no time.
    if (std::isfinite(_travelSpeed) && _travelSpeed > 0.f) {
      // The straight distance counts, not the length of a curved or waypoint path: 300 units at
      // speed 600 take 0.5 seconds, detours included.
      _travelTime = (_destination - _origin).Magnitude() / _travelSpeed;
    } else {
      _travelTime = 0.f;
      Engyn::Debug::LogWarning("A travel speed must be above 0; the element travels in no time", this);
    }
  }
  ClearTrailLine();
  StartAppear();
}

void TravelElementUI::After(float seconds, Phase phase) {
  const auto end = [this, phase] { phase == Phase::Appear ? EndAppear() : EndArrival(); };
  // Written as a negation so that NaN also ends the phase at once.
  if (!(seconds > 0.f)) {
    end();
    return;
  }
  auto timer = Engyn::tween::MakeSequence();
  timer->AppendInterval(seconds);
  timer->SetTarget(this);
  // Small enough to stay inside the function object, so a flight's phases allocate nothing.
  timer->OnComplete(end);
}

void TravelElementUI::StartAppear() {
  _onAppearStart.Raise(_appearTime);
  Effect(_appearEffect, _appearTime);
  After(_appearTime, Phase::Appear);
}

void TravelElementUI::EndAppear() {
  _onAppearEnd.Raise();
  StartTravel();
}

void TravelElementUI::StartTravel() {
  _onTravelStart.Raise(_travelTime);
  // The negative lifetime starts no countdown, because the effect must last until StartArrival
  // deals with it.
  _travelFX = Effect(_travelEffect, -1.f);
  BuildPath();
  auto path = Engyn::tween::Path(
      _path, std::max(0.f, std::isfinite(_travelTime) ? _travelTime : 0.f),
      _pathType == TravelPathType::Curve ? Engyn::tween::PathType::CatmullRom
                                         : Engyn::tween::PathType::Linear,
      [this](const Engyn::Vector3& p) { GetTransform().SetPosition(p); }, nullptr, 10);
  path->SetTarget(this);
  path->SetEase(Engyn::Ease::Linear);
  path->SetPathEase(_pathEasing);
  if (_pathLookAtEnabled) {
    path->SetLookAhead(_lookAt, _lookAtForward, _lookAtUp);
    path->SetRotationSetter([this](const Engyn::Quaternion& q) { GetTransform().SetRotation(q); });
  }
  path->OnWaypointChange([this](int index) { _onWaypointChange.Raise(index); });
  path->OnUpdate([this] { UpdateTrail(); });
  // Counted before the tween can complete, since the completion handler takes it off again.
  ++_travelsRunning;
  path->OnComplete([this] {
    --_travelsRunning;
    _onTravelEnd.Raise();
    StartArrival();
  });
  // A tween of no duration is completed by hand, after all handlers are attached, so the travel
  // end and the arrival still follow.
  if (!(path->Duration() > 0.f)) path->Complete();
}

void TravelElementUI::StartArrival() {
  _onArrivalStart.Raise(_arrivalTime);
  Effect(_arrivalEffect, _arrivalTime);
  ClearTrailLine();
  if (_travelFX) {
    if (_destroyTravelFXOnArrival) {
      Engyn::Destroy(&_travelFX->GetSceneObject());
    } else {
      for (auto& ps : _travelFX->GetSceneObject().GetComponentsInChildren<Engyn::ParticleSystem>(true))
        ps->Stop();
    }
  }
  After(_arrivalTime, Phase::Arrival);
}

void TravelElementUI::EndArrival() {
  _onArrivalEnd.Raise();
}

void TravelElementUI::BuildPath() {
  _path.clear();
  _path.push_back(_origin);
  // Waypoints from the caller win over control points, and even an empty list does: the path is
  // then just origin and destination.
  if (_waypoints) {
    _path.insert(_path.end(), _waypoints->begin(), _waypoints->end());
  } else if (!_pathControlPoints.empty()) {
    const Engyn::Vector3 d = _destination - _origin;
    const float length = d.Magnitude();
    // With origin and destination practically equal, a zero direction avoids dividing by zero, and
    // the generated points fall on the origin.
    const Engyn::Vector3 u = length < 0.00001f ? Engyn::Vector3::zero() : d * (1.f / length);
    // Perpendicular to the flight within the XY plane.
    const Engyn::Vector3 p = Engyn::Vector3::Cross(u, {0.f, 0.f, 1.f});
    using Direction = PathControlPoint::DisplacementDirection;
    for (const auto& point : _pathControlPoints) {
      const float a = Engyn::Random::Range(point.ControlRangeParallel.x, point.ControlRangeParallel.y);
      const float b =
          Engyn::Random::Range(point.ControlRangePerpendicular.x, point.ControlRangePerpendicular.y);
      float side = point.PerpendicularDirection == Direction::Right ? -1.f : 1.f;
      if (point.PerpendicularDirection == Direction::Random)
        side = Engyn::Random::Range(0.f, 1.f) > 0.5f ? 1.f : -1.f;
      // Offsets scale with the distance: over 200 units, a = 0.5 and b = 0.25 give a point 100
      // along and 50 to the side.
      _path.push_back(_origin + u * (length * a) + p * (length * b * side));
    }
  }
  _path.push_back(_destination);
}

void TravelElementUI::UpdateTrail() {
  if (!_trailLine) return;
  _trailPoints.push_back(GetTransform().Position());
  // The oldest position goes first, so the trail follows the element.
  if (static_cast<int>(_trailPoints.size()) > _trailPointCount) _trailPoints.erase(_trailPoints.begin());
  _trailLine->ClearPoints();
  const size_t n = _trailPoints.size();
  // One point makes no line, and the step below would divide by zero.
  if (n < 2) return;
  const float step = (_trailEndWidth - _trailStartWidth) / static_cast<float>(n - 1);
  const Engyn::Transform& self = GetTransform();
  for (size_t k = 0; k < n; ++k) {
    // Stored positions are in world space and are converted anew on each update, because the
    // element's own space moves with it.
    const Engyn::Vector3 local = self.InverseTransformPoint(_trailPoints[k]);
    Engyn::UILine::Point point;
    point.position = {local.x, local.y};
    // The oldest point gets the end width and the newest the start width: from 4 to 1 over four
    // points the step is -1, giving 1, 2, 3, 4.
    point.width = _trailEndWidth - static_cast<float>(k) * step;
    _trailLine->AddPoint(point);
  }
}

void TravelElementUI::ClearTrailLine() {
  // Clears only the drawn line; the stored positions stay.
  if (_trailLine) _trailLine->ClearPoints();
}

Engyn::Ref<Engyn::Transform> TravelElementUI::Effect(const Engyn::Ref<Engyn::Transform>& effectTemplate,
                                                     float lifeTime) {
  // Without a container no effect is shown, but the phases and their events run as usual.
  if (!effectTemplate || !_fxContainer) return {};
  return TransformFxExtension::InstantiateFx(*_fxContainer, effectTemplate, lifeTime);
}
