#pragma once
#include <string>

#include "game/shell/ui/GameNotificationController.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

// Places a screen's text toast: made from its template under the container the first time it is
// asked for, and reused afterwards.
class GameNotificationSpawner : public Engyn::Behaviour {
  ENGYN_TYPE(GameNotificationSpawner, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_notificationTemplate", _notificationTemplate);
    v("_container", _notificationContainer);
  }

  // A second toast asked for while one floats is ignored.
  void ShowNotification(const std::string& localizeTextKey);
  // The toast while it is being seen; none otherwise.
  Engyn::Ref<Engyn::SceneObject> Current() const;
  // The toasts shown (those ignored not counted).
  int ShownCount() const { return _shownCount; }
  const Engyn::Ref<GameNotificationController>& Controller() const { return _gameNotificationController; }

 private:
  Engyn::Ref<Engyn::SceneObject> _notificationTemplate;
  Engyn::Ref<Engyn::Transform> _notificationContainer;
  Engyn::Ref<GameNotificationController> _gameNotificationController;
  int _shownCount = 0;
};
