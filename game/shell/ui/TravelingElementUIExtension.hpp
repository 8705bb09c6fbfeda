#pragma once
#include <array>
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

// The base of flying interface elements: drives the travel controller on the same object and
// turns its seven events into hooks, destroying the element at the end when asked to. Tweens a
// kind makes through Own() target the element, so destroying it ends them silently.
class TravelingElementUIExtension : public Engyn::Behaviour {
  ENGYN_TYPE(TravelingElementUIExtension, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_travelController", _travelController);
  }

  void Setup(const Engyn::Ref<Engyn::RectTransform>& visualReference) {
    SetupImplementation(visualReference);
  }
  // Starts a flight from where the element is now to a world position; one under way runs on.
  void TravelTo(const Engyn::Vector3& destination, bool destroyOnFinish);
  void TravelTo(const Engyn::Vector3& destination, const std::vector<Engyn::Vector3>& waypoints,
                bool destroyOnFinish);

  // Read at the end of the flight, after the arrival-end hook.
  bool DestroyOnFinish() const { return _destroyOnFinish; }
  void SetDestroyOnFinish(bool destroy) { _destroyOnFinish = destroy; }
  bool Travelling() const { return _travelController && _travelController->Travelling(); }

  // Raised only by the kinds, through InvokeOnStartArrival and InvokeOnComplete.
  Engyn::Event<>& OnStartArrival() { return _onStartArrival; }
  Engyn::Event<>& OnComplete() { return _onComplete; }

  // The controller set on the template, or the one on this object (made when there is none).
  TravelElementUI& TravelController();

 protected:
  void OnDestroy() override;

  virtual void SetupImplementation(const Engyn::Ref<Engyn::RectTransform>& visualReference) {
    (void)visualReference;
  }
  virtual void OnAppearStart(float animTime) { (void)animTime; }
  virtual void OnAppearEnd() {}
  virtual void OnTravelStart(float animTime) { (void)animTime; }
  virtual void OnTravelEnd() {}
  virtual void OnArrivalStart(float animTime) { (void)animTime; }
  virtual void OnArrivalEnd() {}
  virtual void OnWaypointChange(int waypointIndex) { (void)waypointIndex; }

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

 private:
  void Subscribe();
  void Unsubscribe();
  void ArrivalEnded();

  Engyn::Ref<TravelElementUI> _travelController;
  std::array<Engyn::Subscription, 7> _subscriptions;
  Engyn::Event<> _onStartArrival;
  Engyn::Event<> _onComplete;
  bool _destroyOnFinish = false;
};
