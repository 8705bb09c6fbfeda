#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Easing.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/UILine.hpp"

namespace Engyn {
std::span<const EnumName> EngynEnumNames(Ease*);
namespace tween {
class Tween;
}
}  // namespace Engyn

// Flies the element it sits on to a destination in three timed phases (appear, travel,
// arrival), each with an optional effect; the travel follows a straight, waypoint or generated
// path, by a fixed time or at a speed, and may draw a fading trail. Every timer and the path
// tween target this component, so destroying the element ends its flights with no more events.
class TravelElementUI : public Engyn::Behaviour {
  ENGYN_TYPE(TravelElementUI, (Engyn::Behaviour))
 public:
  enum class TravelFormula : int32_t { Time = 0, Speed = 1 };
  enum class TravelPathType : int32_t { Linear = 0, Curve = 1 };
  friend std::span<const Engyn::EnumName> EngynEnumNames(TravelFormula*) {
    static const Engyn::EnumName names[] = {{"Time", 0}, {"Speed", 1}};
    return names;
  }
  friend std::span<const Engyn::EnumName> EngynEnumNames(TravelPathType*) {
    static const Engyn::EnumName names[] = {{"Linear", 0}, {"Curve", 1}};
    return names;
  }

  // One intermediate point of a generated path; ranges are fractions of the straight distance.
  struct PathControlPoint {
    enum class DisplacementDirection : int32_t { Random = 0, Left = 1, Right = 2 };
    friend std::span<const Engyn::EnumName> EngynEnumNames(DisplacementDirection*) {
      static const Engyn::EnumName names[] = {{"Random", 0}, {"Left", 1}, {"Right", 2}};
      return names;
    }
    Engyn::Vector2 ControlRangeParallel{};
    Engyn::Vector2 ControlRangePerpendicular{};
    DisplacementDirection PerpendicularDirection = DisplacementDirection::Random;

    template <class V>
    void Fields(V& v) {
      v("ControlRangeParallel", ControlRangeParallel);
      v("ControlRangePerpendicular", ControlRangePerpendicular);
      v("PerpendicularDirection", PerpendicularDirection);
    }
  };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_pathEasing", _pathEasing);
    v("_pathType", _pathType);
    v("_pathLookAtEnabled", _pathLookAtEnabled);
    v("_pathControlPoints", _pathControlPoints);
    v("_appearTime", _appearTime);
    v("_arrivalTime", _arrivalTime);
    v("_useTravelValue", _useTravelValue);
    v("_travelTime", _travelTime);
    v("_travelSpeed", _travelSpeed);
    v("_destroyTravelFXOnArrival", _destroyTravelFXOnArrival);
    v("_appearEffect", _appearEffect);
    v("_travelEffect", _travelEffect);
    v("_arrivalEffect", _arrivalEffect);
    v("_fxContainer", _fxContainer);
    v("_trailLine", _trailLine);
    v("_trailStartWidth", _trailStartWidth);
    v("_trailEndWidth", _trailEndWidth);
    v("_trailPointCount", _trailPointCount);
  }

  // Starts a flight from where the element is now; a flight under way runs on beside it.
  void TravelTo(const Engyn::Vector3& destination, std::optional<std::vector<Engyn::Vector3>> waypoints = {});
  // The next flights use this one control point and path type.
  void SetPathControlPointAndPathType(const PathControlPoint& point, TravelPathType pathType);
  void UpdateTravelTime(float time) { _travelTime = time; }

  Engyn::Event<float>& OnAppearStart() { return _onAppearStart; }
  Engyn::Event<>& OnAppearEnd() { return _onAppearEnd; }
  Engyn::Event<float>& OnTravelStart() { return _onTravelStart; }
  Engyn::Event<>& OnTravelEnd() { return _onTravelEnd; }
  Engyn::Event<float>& OnArrivalStart() { return _onArrivalStart; }
  Engyn::Event<>& OnArrivalEnd() { return _onArrivalEnd; }
  Engyn::Event<int>& OnWaypointChange() { return _onWaypointChange; }

  // Settings, for code that makes or tunes an element.
  float AppearTime() const { return _appearTime; }
  void SetAppearTime(float seconds) { _appearTime = seconds; }
  float ArrivalTime() const { return _arrivalTime; }
  void SetArrivalTime(float seconds) { _arrivalTime = seconds; }
  float TravelTime() const { return _travelTime; }
  // A fixed travel time from now on.
  void SetTravelTime(float seconds) {
    _travelTime = seconds;
    _useTravelValue = TravelFormula::Time;
  }
  float TravelSpeed() const { return _travelSpeed; }
  // A travel at this speed (units a second) from now on.
  void SetTravelSpeed(float unitsPerSecond) {
    _travelSpeed = unitsPerSecond;
    _useTravelValue = TravelFormula::Speed;
  }
  TravelFormula UseTravelValue() const { return _useTravelValue; }
  Engyn::Ease PathEasing() const { return _pathEasing; }
  void SetPathEasing(Engyn::Ease ease) { _pathEasing = ease; }
  TravelPathType PathType() const { return _pathType; }
  bool PathLookAtEnabled() const { return _pathLookAtEnabled; }
  void SetPathLookAtEnabled(bool enabled) { _pathLookAtEnabled = enabled; }
  const std::vector<PathControlPoint>& PathControlPoints() const { return _pathControlPoints; }
  void SetPathControlPoints(std::vector<PathControlPoint> points) { _pathControlPoints = std::move(points); }
  bool DestroyTravelFXOnArrival() const { return _destroyTravelFXOnArrival; }
  void SetDestroyTravelFXOnArrival(bool destroy) { _destroyTravelFXOnArrival = destroy; }
  void SetEffects(Engyn::Ref<Engyn::Transform> appear, Engyn::Ref<Engyn::Transform> travel,
                  Engyn::Ref<Engyn::Transform> arrival) {
    _appearEffect = std::move(appear);
    _travelEffect = std::move(travel);
    _arrivalEffect = std::move(arrival);
  }
  const Engyn::Ref<Engyn::RectTransform>& FxContainer() const { return _fxContainer; }
  void SetFxContainer(Engyn::Ref<Engyn::RectTransform> container) { _fxContainer = std::move(container); }
  const Engyn::Ref<Engyn::UILine>& TrailLine() const { return _trailLine; }
  void SetTrailLine(Engyn::Ref<Engyn::UILine> line) { _trailLine = std::move(line); }
  void SetTrail(float startWidth, float endWidth, int pointCount) {
    _trailStartWidth = startWidth;
    _trailEndWidth = endWidth;
    _trailPointCount = pointCount;
  }

  // The flight: where it started, where it goes, the caller's waypoints, the effect of the
  // travel phase, and the positions the trail keeps (across flights).
  const Engyn::Vector3& Origin() const { return _origin; }
  const Engyn::Vector3& Destination() const { return _destination; }
  const std::vector<Engyn::Vector3>& LastPath() const { return _path; }
  const Engyn::Ref<Engyn::Transform>& TravelFX() const { return _travelFX; }
  const std::vector<Engyn::Vector3>& TrailPoints() const { return _trailPoints; }
  // Flights whose travel tween is running.
  bool Travelling() const { return _travelsRunning > 0; }

  // Class-wide look-ahead along the path: how far ahead (a fraction of the path) and the axes.
  static const float _lookAt;
  static const Engyn::Vector3 _lookAtForward;
  static const Engyn::Vector3 _lookAtUp;

 private:
  void StartAppear();
  void StartTravel();
  void StartArrival();
  enum class Phase : uint8_t { Appear, Arrival };
  // A timer of `seconds` that ends `phase` (at once for no time); it dies with the component.
  void After(float seconds, Phase phase);
  void EndAppear();
  void EndArrival();
  void BuildPath();
  void UpdateTrail();
  void ClearTrailLine();
  Engyn::Ref<Engyn::Transform> Effect(const Engyn::Ref<Engyn::Transform>& effectTemplate, float lifeTime);

  Engyn::Ease _pathEasing = Engyn::Ease::Linear;
  TravelPathType _pathType = TravelPathType::Linear;
  bool _pathLookAtEnabled = false;
  std::vector<PathControlPoint> _pathControlPoints;
  float _appearTime = 0.5f;
  float _arrivalTime = 0.5f;
  TravelFormula _useTravelValue = TravelFormula::Time;
  float _travelTime = 1.f;
  float _travelSpeed = 1.f;
  bool _destroyTravelFXOnArrival = false;
  Engyn::Ref<Engyn::Transform> _appearEffect;
  Engyn::Ref<Engyn::Transform> _travelEffect;
  Engyn::Ref<Engyn::Transform> _arrivalEffect;
  Engyn::Ref<Engyn::RectTransform> _fxContainer;
  Engyn::Ref<Engyn::UILine> _trailLine;
  float _trailStartWidth = 3.f;
  float _trailEndWidth = 3.f;
  int _trailPointCount = 3;

  Engyn::Vector3 _origin{};
  Engyn::Vector3 _destination{};
  std::optional<std::vector<Engyn::Vector3>> _waypoints;
  std::vector<Engyn::Vector3> _path;
  std::vector<Engyn::Vector3> _trailPoints;
  Engyn::Ref<Engyn::Transform> _travelFX;
  int _travelsRunning = 0;

  Engyn::Event<float> _onAppearStart;
  Engyn::Event<> _onAppearEnd;
  Engyn::Event<float> _onTravelStart;
  Engyn::Event<> _onTravelEnd;
  Engyn::Event<float> _onArrivalStart;
  Engyn::Event<> _onArrivalEnd;
  Engyn::Event<int> _onWaypointChange;
};
