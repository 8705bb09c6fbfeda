/*
 * Lets callers report that a toast was shown or clicked without depending on how the events are
 * sent.
 */
#pragma once
#include "game/shell/GameNotificationMessage.hpp"

// The toasts' two tracking events.
class IInGameNotificationTrackingManager {
 public:
  virtual ~IInGameNotificationTrackingManager() = default;
  virtual void TrackNotificationShow(GameNotificationMessage::MessageType type) = 0;
  virtual void TrackNotificationClick(GameNotificationMessage::MessageType type) = 0;
};
