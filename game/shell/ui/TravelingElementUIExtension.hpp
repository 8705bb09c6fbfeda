#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "game/shell/ui/TransformExtension.hpp"
#include "game/shell/ui/TravelElementUI.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn::tween {
class Tween;
class Sequence;
}  // namespace Engyn::tween

// The base of flying interface elements: plays the appear, travel and arrival phases of the
// travel controller on the same object and calls the hooks at each. Every tween of a flight
// targets the element, so destroying it ends the flight silently.
class TravelingElementUIExtension : public Engyn::Behaviour {
  ENGYN_TYPE(TravelingElementUIExtension, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  void Setup(const Engyn::Ref<Engyn::RectTransform>& visualReference) {
    SetupImplementation(visualReference);
  }
  // Starts the flight from where the element is now to a world position (a flight under way is
  // dropped).
  void TravelTo(const Engyn::Vector3& destination, bool destroyOnFinish);
  void TravelTo(const Engyn::Vector3& destination, const std::vector<Engyn::Vector3>& waypoints,
                bool destroyOnFinish);

  bool DestroyOnFinish() const { return _destroyOnFinish; }
  void SetDestroyOnFinish(bool destroy) { _destroyOnFinish = destroy; }
  bool Travelling() const { return _travelling; }

  // Raised only by the kinds, through InvokeOnStartArrival and InvokeOnComplete.
  Engyn::Event<>& OnStartArrival() { return _onStartArrival; }
  Engyn::Event<>& OnComplete() { return _onComplete; }

  TravelElementUI& TravelController();

 protected:
  void Awake() override;

  virtual void SetupImplementation(const Engyn::Ref<Engyn::RectTransform>& visualReference) {
    (void)visualReference;
  }
  virtual void OnAppearStart(float animTime) { (void)animTime; }
  virtual void OnAppearEnd() {}
  virtual void OnTravelStart(float animTime) { (void)animTime; }
  virtual void OnTravelEnd() {}
  virtual void OnArrivalStart(float animTime) { (void)animTime; }
  virtual void OnArrivalEnd() {}
  virtual void OnWaypointChange(int index) { (void)index; }

  void InvokeOnStartArrival() { _onStartArrival.Raise(); }
  void InvokeOnComplete() { _onComplete.Raise(); }

  // Makes a tween part of this element's flight: it targets the element and plays with it.
  template <class T>
  const std::shared_ptr<T>& Own(const std::shared_ptr<T>& tween) {
    tween->SetTarget(&GetTransform());
    return tween;
  }
  // A copy of a live object or template as an active child of `container` at local position
  // zero and scale 1, given `size`.
  template <class T>
  static Engyn::Ref<T> CopyInto(const Engyn::Ref<Engyn::RectTransform>& container,
                                const Engyn::Ref<T>& source, Engyn::Vector2 size) {
    if (!container || !source) return {};
    Engyn::Ref<T> copy = TransformExtension::InstantiateElement(container.Get(), source);
    if (auto rect = copy->template GetComponent<Engyn::RectTransform>())
      TransformExtension::SetSize(*rect, size);
    return copy;
  }
  // An effect template placed at the element's world position under `parent` for one second.
  void SpawnEffect(const Engyn::Ref<Engyn::Transform>& effectTemplate, Engyn::Transform* parent);

 private:
  void StartFlight(const Engyn::Vector3& destination, const std::vector<Engyn::Vector3>* waypoints,
                   bool destroyOnFinish);
  void TravelStarted();
  void Moved(float t);
  void TravelEnded();
  void ArrivalEnded();

  Engyn::Ref<TravelElementUI> _travel;
  std::shared_ptr<Engyn::tween::Sequence> _flight;
  Engyn::Event<> _onStartArrival;
  Engyn::Event<> _onComplete;
  float _travelTime = 0.f;
  float _progress = 0.f;
  int _waypoint = -1;
  uint32_t _flightNumber = 0;
  bool _destroyOnFinish = false;
  bool _travelling = false;
};
