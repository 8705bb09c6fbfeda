#pragma once
#include <string>

#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

// The in-game toast of a screen: a short text bubble that goes by itself.
class GameNotificationSpawner : public Engyn::Behaviour {
  ENGYN_TYPE(GameNotificationSpawner, (Engyn::Behaviour))
 public:
  static constexpr float kDisplayDuration = 2.f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_notificationTemplate", _notificationTemplate);
    v("_container", _container);
  }

  // A bubble with the key's text, gone after its time; it replaces one still showing.
  void ShowNotification(const std::string& localizeTextKey);
  // The bubble showing; none when none is.
  Engyn::Ref<Engyn::SceneObject> Current() const { return _current.Lock(); }
  int ShownCount() const { return _shownCount; }

 private:
  Engyn::Ref<Engyn::SceneObject> _notificationTemplate;
  Engyn::Ref<Engyn::Transform> _container;
  Engyn::WeakRef<Engyn::SceneObject> _current;
  int _shownCount = 0;
};
