#pragma once
#include <memory>

#include "game/ads-notifications/ui/GameNotificationPopupManager.hpp"
#include "game/shell/ui/PopupInserter.hpp"

// The notification permission popup in the title's and the map's queues: once per visit, while
// its manager's conditions hold; the flow ends after the reward popup, when one follows.
class GameNotificationPopupInserter : public PopupInserter {
 public:
  // The popup manager of the game's notification manager.
  GameNotificationPopupInserter();
  explicit GameNotificationPopupInserter(std::shared_ptr<GameNotificationPopupManager> manager)
      : _gameNotificationPopupManager(std::move(manager)) {}

 protected:
  Engyn::Ref<UIViewController> StartImpl() override;
  bool IsDone() override { return _done || !_gameNotificationPopupManager; }
  bool IsNotReady() override;
  // Between the popup's close and the flow's end (the reward popup).
  bool IsProcessing() override { return _started && !_done; }

 private:
  void OnPopupClose() { _done = true; }

  bool _done = false;
  bool _started = false;
  std::shared_ptr<GameNotificationPopupManager> _gameNotificationPopupManager;
};
