#include "game/shell/ui/TravelElementUI.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engyn/core/Random.hpp"

void TravelElementUI::SetPathControlPointAndPathType(Engyn::Vector2 parallelRange,
                                                     Engyn::Vector2 perpendicularRange, Direction direction,
                                                     PathType pathType) {
  _parallelRange = parallelRange;
  _perpendicularRange = perpendicularRange;
  _direction = direction;
  _pathType = pathType;
}

namespace {
float Draw(Engyn::Vector2 range) {
  if (range.x == range.y) return range.x;
  return Engyn::Random::Range(std::min(range.x, range.y), std::max(range.x, range.y));
}
}  // namespace

float TravelElementUI::BeginPath(const Engyn::Vector3& from, const Engyn::Vector3& to,
                                 std::span<const Engyn::Vector3> waypoints) {
  _points.clear();
  _distances.clear();
  _points.push_back(from);
  _points.insert(_points.end(), waypoints.begin(), waypoints.end());
  _points.push_back(to);
  _curved = _pathType == PathType::Curve && waypoints.empty();
  float length = 0.f;
  _distances.push_back(0.f);
  for (size_t i = 1; i < _points.size(); ++i) {
    length += Engyn::Vector3::Distance(_points[i - 1], _points[i]);
    _distances.push_back(length);
  }
  if (_curved) {
    const Engyn::Vector3 way = to - from;
    // Left and right as seen on the screen: the side of the way toward smaller x (toward larger
    // y for a level way).
    Engyn::Vector3 left{-way.y, way.x, 0.f};
    if (left.x > 0.f || (left.x == 0.f && left.y < 0.f)) left = left * -1.f;
    bool toLeft = _direction == Direction::Left;
    if (_direction == Direction::Random) toLeft = Engyn::Random::Value() < 0.5f;
    const float along = Draw(_parallelRange);
    const float aside = Draw(_perpendicularRange);
    _control = from + way * along + (toLeft ? left : left * -1.f) * aside;
    // The curve's length, measured on a few samples, sets the time at a speed.
    length = 0.f;
    Engyn::Vector3 previous = from;
    for (int i = 1; i <= 16; ++i) {
      const Engyn::Vector3 p = PointAt(static_cast<float>(i) / 16.f);
      length += Engyn::Vector3::Distance(previous, p);
      previous = p;
    }
  }
  if (_useSpeed && _speed > 0.f) return length / _speed;
  return std::max(0.f, _travelTime);
}

Engyn::Vector3 TravelElementUI::PointAt(float t, int* waypoint) const {
  if (waypoint) *waypoint = -1;
  if (_points.empty()) return {};
  t = std::clamp(t, 0.f, 1.f);
  if (_curved) {
    const float u = 1.f - t;
    return _points.front() * (u * u) + _control * (2.f * u * t) + _points.back() * (t * t);
  }
  const float total = _distances.back();
  if (total <= 0.f) return _points.back();
  const float at = total * t;
  size_t i = 1;
  while (i + 1 < _points.size() && _distances[i] <= at) ++i;
  if (waypoint) *waypoint = static_cast<int>(i) - 2;
  const float span = _distances[i] - _distances[i - 1];
  const float f = span > 0.f ? (at - _distances[i - 1]) / span : 1.f;
  return _points[i - 1] + (_points[i] - _points[i - 1]) * f;
}
