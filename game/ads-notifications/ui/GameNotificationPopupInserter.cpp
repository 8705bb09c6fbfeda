#include "game/ads-notifications/ui/GameNotificationPopupInserter.hpp"

#include "framework/dependency/Services.hpp"
#include "game/ads-notifications/GameNotificationManager.hpp"

GameNotificationPopupInserter::GameNotificationPopupInserter() {
  // Made by the screens' popup queues, which the container does not reach.
  if (auto notifications = Lanternfold::Dependency::Services::Find<GameNotificationManager>())
    _gameNotificationPopupManager = std::dynamic_pointer_cast<GameNotificationPopupManager>(
        notifications->GameNotificationPopupManager());
}

Engyn::Ref<PopupInserter::UIViewController> GameNotificationPopupInserter::StartImpl() {
  const LifeGuard guard = Life().Guard();
  Engyn::Ref<ConfirmationImagePopupController> popup =
      _gameNotificationPopupManager->SpawnPopup([this, guard] {
        if (guard) OnPopupClose();
      });
  // Without its template the popup cannot show: the queue goes on.
  if (!popup) {
    _done = true;
    return {};
  }
  _started = true;
  return Engyn::Ref<UIViewController>(popup);
}

bool GameNotificationPopupInserter::IsNotReady() {
  return !_gameNotificationPopupManager->CheckAppearNotificationPopup();
}
