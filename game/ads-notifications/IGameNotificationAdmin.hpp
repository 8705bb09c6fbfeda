#pragma once

// The game's local notification service, as the container binds it.
class IGameNotificationAdmin {
 public:
  virtual ~IGameNotificationAdmin() = default;
};
