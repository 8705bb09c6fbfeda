/*
 * Runs flights on a travel controller and relays its events to the virtual hooks. Both TravelTo
 * overloads keep one order: get the controller, renew the subscriptions, store the destroy flag,
 * then launch, so an event raised during the launch already meets the new handlers and flag. The
 * subscriptions last until the next flight or OnDestroy.
 */
#include "game/shell/ui/TravelingElementUIExtension.hpp"

#include "platform/engyn/scene/Engine.hpp"

TravelElementUI& TravelingElementUIExtension::TravelController() {
  if (!_travelController) _travelController = GetComponent<TravelElementUI>();
  if (!_travelController) _travelController = GetSceneObject().AddComponent<TravelElementUI>();
  return *_travelController;
}

void TravelingElementUIExtension::TravelTo(const Engyn::Vector3& destination, bool destroyOnFinish) {
  TravelElementUI& controller = TravelController();
  Subscribe();
  _destroyOnFinish = destroyOnFinish;
  controller.TravelTo(destination);
}

void TravelingElementUIExtension::TravelTo(const Engyn::Vector3& destination,
                                           const std::vector<Engyn::Vector3>& waypoints,
                                           bool destroyOnFinish) {
  TravelElementUI& controller = TravelController();
  Subscribe();
  _destroyOnFinish = destroyOnFinish;
  controller.TravelTo(destination, waypoints);
}

void TravelingElementUIExtension::Subscribe() {
  // Renewed for every flight, so repeated flights never call a hook twice.
  Unsubscribe();
  // Not checked here: both callers run TravelController() first, which fills the field.
  TravelElementUI& c = *_travelController;
  _subscriptions[0] = c.OnAppearStart().Subscribe([this](float t) { OnAppearStart(t); });
  _subscriptions[1] = c.OnAppearEnd().Subscribe([this]() { OnAppearEnd(); });
  _subscriptions[2] = c.OnTravelStart().Subscribe([this](float t) { OnTravelStart(t); });
  _subscriptions[3] = c.OnTravelEnd().Subscribe([this]() { OnTravelEnd(); });
  _subscriptions[4] = c.OnArrivalStart().Subscribe([this](float t) { OnArrivalStart(t); });
  _subscriptions[5] = c.OnArrivalEnd().Subscribe([this]() { ArrivalEnded(); });
  _subscriptions[6] = c.OnWaypointChange().Subscribe([this](int i) { OnWaypointChange(i); });
}

void TravelingElementUIExtension::Unsubscribe() {
  for (auto& s : _subscriptions) s.Reset();
}

void TravelingElementUIExtension::ArrivalEnded() {
  // The flag is read after the hook, so an override can still change the outcome through
  // SetDestroyOnFinish.
  OnArrivalEnd();
  if (_destroyOnFinish) Engyn::Destroy(&GetSceneObject());
}

void TravelingElementUIExtension::OnDestroy() {
  // The handlers hold a bare `this`, and a controller set in the field may sit on another object.
  Unsubscribe();
}
