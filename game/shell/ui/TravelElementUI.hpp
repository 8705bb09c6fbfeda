#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "platform/engyn/core/Easing.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Engyn {
std::span<const EnumName> EngynEnumNames(Ease*);
}

// The travel settings of a flying element and the path of its flight: an appear phase, a
// travel from where the element was to its destination (straight, curved through one control
// point, or through waypoints) over a time or at a speed, and an arrival phase. The element
// (TravelingElementUIExtension) plays the phases.
class TravelElementUI : public Engyn::Behaviour {
  ENGYN_TYPE(TravelElementUI, (Engyn::Behaviour))
 public:
  enum class PathType : int32_t { Linear = 0, Curve = 1 };
  enum class Direction : int32_t { Random = 0, Left = 1, Right = 2 };
  friend std::span<const Engyn::EnumName> EngynEnumNames(PathType*) {
    static const Engyn::EnumName names[] = {{"Linear", 0}, {"Curve", 1}};
    return names;
  }
  friend std::span<const Engyn::EnumName> EngynEnumNames(Direction*) {
    static const Engyn::EnumName names[] = {{"Random", 0}, {"Left", 1}, {"Right", 2}};
    return names;
  }

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_appearTime", _appearTime);
    v("_appearEffect", _appearEffect);
    v("_travelTime", _travelTime);
    v("_useSpeed", _useSpeed);
    v("_speed", _speed);
    v("_travelEase", _travelEase);
    v("_pathType", _pathType);
    v("_parallelRange", _parallelRange);
    v("_perpendicularRange", _perpendicularRange);
    v("_direction", _direction);
    v("_arrivalTime", _arrivalTime);
    v("_arrivalEffect", _arrivalEffect);
  }

  // One control point: where along the way (parallel, a fraction of the distance drawn from the
  // range) and how far aside (perpendicular, a fraction of the distance drawn from the range), to
  // which side of the way as seen on the screen (left: toward smaller x), and the path's kind.
  void SetPathControlPointAndPathType(Engyn::Vector2 parallelRange, Engyn::Vector2 perpendicularRange,
                                      Direction direction, PathType pathType);
  float AppearTime() const { return _appearTime; }
  void SetAppearTime(float seconds) { _appearTime = seconds; }
  float ArrivalTime() const { return _arrivalTime; }
  void SetArrivalTime(float seconds) { _arrivalTime = seconds; }
  // Travel time is used unless the speed is (units a second).
  float TravelTime() const { return _travelTime; }
  void SetTravelTime(float seconds) {
    _travelTime = seconds;
    _useSpeed = false;
  }
  void SetSpeed(float unitsPerSecond) {
    _speed = unitsPerSecond;
    _useSpeed = true;
  }
  Engyn::Ease TravelEase() const { return _travelEase; }
  PathType GetPathType() const { return _pathType; }
  const Engyn::Ref<Engyn::Transform>& AppearEffect() const { return _appearEffect; }
  const Engyn::Ref<Engyn::Transform>& ArrivalEffect() const { return _arrivalEffect; }

  // Lays the path of one flight (the control point drawn now) and gives its time.
  float BeginPath(const Engyn::Vector3& from, const Engyn::Vector3& to,
                  std::span<const Engyn::Vector3> waypoints);
  // The point at fraction t (0 to 1) of the path; `waypoint` is the index of the last waypoint
  // passed (-1 before the first).
  Engyn::Vector3 PointAt(float t, int* waypoint = nullptr) const;
  const Engyn::Vector3& ControlPoint() const { return _control; }
  int WaypointCount() const { return static_cast<int>(_points.size()) - 2; }

 private:
  float _appearTime = 0.1f;
  Engyn::Ref<Engyn::Transform> _appearEffect;
  float _travelTime = 0.6f;
  bool _useSpeed = false;
  float _speed = 2000.f;
  Engyn::Ease _travelEase = Engyn::Ease::InOutQuad;
  PathType _pathType = PathType::Linear;
  Engyn::Vector2 _parallelRange{0.5f, 0.5f};
  Engyn::Vector2 _perpendicularRange{0.f, 0.f};
  Direction _direction = Direction::Random;
  float _arrivalTime = 0.f;
  Engyn::Ref<Engyn::Transform> _arrivalEffect;

  // The flight: start, waypoints, destination, and the distance at each point.
  std::vector<Engyn::Vector3> _points;
  std::vector<float> _distances;
  Engyn::Vector3 _control{};
  bool _curved = false;
};
