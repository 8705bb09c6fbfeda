/*
 * Creates the toast on the first request, then passes each text to that same instance. Requests
 * made while it is being seen are dropped before they reach the count.
 */
#include "game/shell/ui/GameNotificationSpawner.hpp"

#include "platform/engyn/scene/Instantiate.hpp"

void GameNotificationSpawner::ShowNotification(const std::string& localizeTextKey) {
  if (!_gameNotificationController) {
    if (!_notificationTemplate) return;
    // Without a container, the toast goes under the spawner itself.
    Engyn::Transform& parent = _notificationContainer ? *_notificationContainer : GetTransform();
    Engyn::Ref<Engyn::SceneObject> toast = Engyn::Instantiate(_notificationTemplate, &parent, false);
    if (!toast) return;
    toast->SetActive(true);
    _gameNotificationController = toast->GetComponent<GameNotificationController>();
    // A template lacking the controller gets one here, so the calls below have a target.
    if (!_gameNotificationController)
      _gameNotificationController = toast->AddComponent<GameNotificationController>();
  }
  if (_gameNotificationController->NotificationBeingSeen()) return;
  _gameNotificationController->ShowNotification(localizeTextKey);
  ++_shownCount;
}

Engyn::Ref<Engyn::SceneObject> GameNotificationSpawner::Current() const {
  // Empty both before the first toast and between toasts.
  if (!_gameNotificationController || !_gameNotificationController->NotificationBeingSeen()) return {};
  return Engyn::Ref<Engyn::SceneObject>(&_gameNotificationController->GetSceneObject());
}
