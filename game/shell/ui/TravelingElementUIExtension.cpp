#include "game/shell/ui/TravelingElementUIExtension.hpp"

#include "game/shell/ui/TransformFxExtension.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/scene/Engine.hpp"

void TravelingElementUIExtension::Awake() {
  TravelController();
}

TravelElementUI& TravelingElementUIExtension::TravelController() {
  if (!_travel) _travel = GetComponent<TravelElementUI>();
  if (!_travel) _travel = GetSceneObject().AddComponent<TravelElementUI>();
  return *_travel;
}

void TravelingElementUIExtension::TravelTo(const Engyn::Vector3& destination, bool destroyOnFinish) {
  StartFlight(destination, nullptr, destroyOnFinish);
}

void TravelingElementUIExtension::TravelTo(const Engyn::Vector3& destination,
                                           const std::vector<Engyn::Vector3>& waypoints,
                                           bool destroyOnFinish) {
  StartFlight(destination, &waypoints, destroyOnFinish);
}

void TravelingElementUIExtension::StartFlight(const Engyn::Vector3& destination,
                                              const std::vector<Engyn::Vector3>* waypoints,
                                              bool destroyOnFinish) {
  // A new flight drops the one under way without finishing it (the blocked letter starts its
  // fall from its first travel's end).
  if (_flight) {
    auto previous = std::move(_flight);
    previous->Kill(false);
  }
  const uint32_t flight = ++_flightNumber;
  _destroyOnFinish = destroyOnFinish;
  _travelling = true;
  _progress = 0.f;
  _waypoint = -1;
  TravelElementUI& travel = TravelController();
  static const std::vector<Engyn::Vector3> none;
  _travelTime = travel.BeginPath(GetTransform().Position(), destination, waypoints ? *waypoints : none);
  const float appear = std::max(0.f, travel.AppearTime());
  const float arrival = std::max(0.f, travel.ArrivalTime());

  auto sequence = Engyn::tween::MakeSequence();
  Own(sequence);
  sequence->AppendCallback([this, appear] {
    SpawnEffect(TravelController().AppearEffect(), GetTransform().Parent());
    OnAppearStart(appear);
  });
  sequence->AppendInterval(appear);
  sequence->AppendCallback([this, flight] {
    OnAppearEnd();
    if (flight == _flightNumber) TravelStarted();
  });
  auto move =
      Engyn::tween::To([this] { return _progress; }, [this](const float& t) { Moved(t); }, 1.f, _travelTime);
  move->SetEase(travel.TravelEase());
  sequence->Append(Own(move));
  sequence->AppendCallback([this, flight, arrival] {
    TravelEnded();
    if (flight != _flightNumber) return;
    SpawnEffect(TravelController().ArrivalEffect(), GetTransform().Parent());
    OnArrivalStart(arrival);
  });
  sequence->AppendInterval(arrival);
  sequence->AppendCallback([this, flight] {
    if (flight == _flightNumber) ArrivalEnded();
  });
  _flight = std::move(sequence);
}

void TravelingElementUIExtension::TravelStarted() {
  OnTravelStart(_travelTime);
}

void TravelingElementUIExtension::Moved(float t) {
  _progress = t;
  int waypoint = -1;
  GetTransform().SetPosition(TravelController().PointAt(t, &waypoint));
  while (_waypoint < waypoint) OnWaypointChange(++_waypoint);
}

void TravelingElementUIExtension::TravelEnded() {
  _travelling = false;
  Moved(1.f);
  OnTravelEnd();
}

void TravelingElementUIExtension::ArrivalEnded() {
  _flight.reset();
  OnArrivalEnd();
  if (_destroyOnFinish) Engyn::Destroy(&GetSceneObject());
}

void TravelingElementUIExtension::SpawnEffect(const Engyn::Ref<Engyn::Transform>& effectTemplate,
                                              Engyn::Transform* parent) {
  if (!effectTemplate || !parent) return;
  auto fx = TransformFxExtension::InstantiateFx(*parent, effectTemplate, 1.f);
  if (fx) fx->SetPosition(GetTransform().Position());
}
