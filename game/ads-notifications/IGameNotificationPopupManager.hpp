#pragma once

// The notification permission popup's rules, as the title and the map's queues ask them; the
// popup itself is the screens' (ui/GameNotificationPopupManager).
class IGameNotificationPopupManager {
 public:
  virtual ~IGameNotificationPopupManager() = default;
  virtual bool CheckAppearNotificationPopup() = 0;
  virtual bool MustGiveReward() const = 0;
};
